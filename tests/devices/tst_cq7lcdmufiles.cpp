// q7LcdMu files on the computer: saved data files with their note and annotations read back
// identical, the reassessment window, one trip saved as a recording of its own, a ring saved and
// reopened at the same times, templates taken into a logger, new-logger sectors per model and the
// files that are refused.
#include "testenv.h"

#include "loggerdouble.h"
#include "savedopen.h"

#include "devices/q7lcdmu/cq7lcdmu.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

using namespace Q7LcdMuBit;

const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));
const QDateTime kRead(QDate(2026, 3, 9), QTime(17, 30, 5));

QList<quint16> Ramp(int records, int wordsPerRecord)
{
    QList<quint16> words;
    for (int r = 0; r < records; ++r) {
        words << LoggerDouble::Word14(r / 4.0);
        if (wordsPerRecord == 2)
            words << LoggerDouble::HumidityWord(40.0 + r % 20);
    }
    return words;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class TstCq7LcdMuFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AppSettings m_settings = QuietSettings();

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A driver that has read a logger's data file.
    bool ReadLogger(Cq7LcdMu& driver, const Q7LcdMuConfig& sector, const QList<quint16>& words)
    {
        const QString path = Path("LOGGER.QRV");
        return WriteBytes(path, LoggerDouble::DataFileMu(sector, words)) && driver.ReadDriveFile(path);
    }

    // The saved file at path opened by a new driver into record, filled and decoded.
    bool Reopen(const QString& path, LoggerRecord* record)
    {
        Cq7LcdMu reopened(nullptr, m_settings);
        if (!reopened.ReadSavedFile(path, false))
            return false;
        reopened.FillRecord(*record);
        reopened.DecodeData(*record, false);
        return true;
    }

private slots:
    // Save, reopen, save again: the same bytes; the record decodes the same series; a saved file
    // is the 1024-byte head, the words and the trailer.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint8>("channels");
        QTest::addColumn<bool>("readTime");
        QTest::newRow("temperature and humidity, downloaded") << "q7LcdMuH" << quint8(0x04) << true;
        QTest::newRow("temperature, no read time (new file)") << "q7LcdMu" << quint8(0x01) << false;
    }
    void roundTrip()
    {
        QFETCH(QString, model);
        QFETCH(quint8, channels);
        QFETCH(bool, readTime);
        const int words = channels == 0x04 ? 2 : 1;
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, 60, 50);
        sector.pdf.graphHeight = 312; // as every configured logger has it; a file without it gets it
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(ReadLogger(driver, sector, Ramp(50, words)));
        driver.m_readTime = readTime ? kRead : QDateTime();
        driver.m_graphNote = QStringLiteral("Truck 12, door opened at 10:40");
        driver.m_notes.texts = QStringList{"door", "défrost °C"};
        driver.m_notes.x = {double(kStart.addSecs(600).toSecsSinceEpoch()), 1.5e9};
        driver.m_notes.y = {4.25, -18.0};
        LoggerRecord record;
        driver.FillRecord(record);
        driver.DecodeData(record, false);
        QVERIFY(driver.SaveLoggerFile(Path("first.qrv")));
        const QByteArray first = FileBytes(Path("first.qrv"));
        QCOMPARE(first.mid(928, 96), QByteArray(96, char(0xFF)));
        QByteArray samples;
        for (quint16 word : Ramp(50, words))
            samples += char(word >> 8) + QByteArray(1, char(word & 0xFF));
        QCOMPARE(first.mid(1024, samples.size()), samples);

        Cq7LcdMu reopened(nullptr, m_settings);
        QVERIFY(reopened.ReadSavedFile(Path("first.qrv"), false));
        QCOMPARE(reopened.m_readTime, driver.m_readTime);
        QCOMPARE(reopened.m_graphNote, driver.m_graphNote);
        QCOMPARE(reopened.m_notes.texts, driver.m_notes.texts);
        QCOMPARE(reopened.m_notes.x, driver.m_notes.x);
        QCOMPARE(reopened.m_notes.y, driver.m_notes.y);
        LoggerRecord again;
        reopened.FillRecord(again);
        reopened.DecodeData(again, false);
        QCOMPARE(again.m_values, record.m_values);
        QCOMPARE(again.m_times, record.m_times);
        QVERIFY(reopened.SaveLoggerFile(Path("second.qrv")));
        QCOMPARE(FileBytes(Path("second.qrv")), first);
    }

    // The window narrows the sector when a file is opened; saving writes the whole recording back.
    void window_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("applied");
        QTest::newRow("samples 10 to 19") << 10 << 19 << true;
        QTest::newRow("out of order") << 19 << 10 << false;
        QTest::newRow("end beyond the recording") << 10 << 40 << false;
        QTest::newRow("erased") << 0xFFFF << 19 << false;
    }
    void window()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, applied);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 30);
        SetBit(sector.status2, ReassessmentEnable, true);
        sector.reassessmentStart = quint16(start);
        sector.reassessmentEnd = quint16(end);
        const QByteArray file = LoggerDouble::DataFileMu(sector, Ramp(30, 1)).left(1024 + 60) + QByteArray("\0\0\0\1\0\0\0\0\0", 9);
        QVERIFY(WriteBytes(Path("window.qrv"), file));
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(driver.ReadSavedFile(Path("window.qrv"), false));
        QCOMPARE(driver.Quorv.WindowOn(), applied);
        QCOMPARE(int(driver.Quorv.nbRec), applied ? end - start + 1 : 30);
        QCOMPARE(driver.Quorv.firstRecTime.Get(), applied ? kStart.addSecs(60 * start) : kStart);
        if (!applied) {
            QCOMPARE(int(driver.Quorv.reassessmentStart), 0);
            return;
        }
        QCOMPARE(driver.Quorv.lastRecTime.Get(), kStart.addSecs(60 * end));
        LoggerRecord record;
        driver.FillRecord(record);
        driver.DecodeData(record, false);
        QCOMPARE(record.m_values.first().first(), start / 4.0);
        QVERIFY(driver.SaveLoggerFile(Path("window-saved.qrv")));
        Cq7LcdMu whole(nullptr, m_settings);
        QVERIFY(whole.ReadSavedFile(Path("window-saved.qrv"), true));
        QCOMPARE(int(whole.Quorv.nbRec), 30);
        QCOMPARE(whole.Quorv.firstRecTime.Get(), kStart);
        // The driver keeps showing the window.
        QCOMPARE(int(driver.Quorv.nbRec), end - start + 1);
    }

    // One trip shown is saved as a recording of its own: its samples without the trip mark, a
    // sector that marks no trips; the driver keeps marking them. Before 2.76 the copy's head holds
    // the trip's first words, as its logger's file would, so that the copy reads as one.
    void singleTrip_data()
    {
        QTest::addColumn<quint16>("version");
        QTest::newRow("5.08") << quint16(0x0508);
        QTest::newRow("1.19") << quint16(0x0113);
    }
    void singleTrip()
    {
        QFETCH(quint16, version);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 5);
        sector.version = version;
        SetBit(sector.status2, HvtMode, true);
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(ReadLogger(driver, sector,
                           {LoggerDouble::TripMarked(100), LoggerDouble::TripMarked(200), 300,
                            LoggerDouble::TripMarked(400), LoggerDouble::TripMarked(500)}));
        LoggerRecord record;
        driver.FillRecord(record);
        driver.DecodeData(record, false);
        driver.SelectTrip(record, 1);
        QVERIFY(driver.SaveLoggerFile(Path("trip.qrv")));
        QVERIFY(driver.Quorv.TripsMarked());

        const QByteArray saved = FileBytes(Path("trip.qrv"));
        const Q7LcdMuConfig header = LayoutFrom<Q7LcdMuConfig>(saved);
        QVERIFY(!header.TripsMarked());
        QCOMPARE(int(header.nbRec), 2);
        QCOMPARE(header.firstRecTime.Get(), kStart.addSecs(180));
        QCOMPARE(saved.mid(1024, 4), QByteArray("\x01\x90\x01\xF4", 4));
        Cq7LcdMu reopened(nullptr, m_settings);
        QVERIFY(reopened.ReadSavedFile(Path("trip.qrv"), false));
        LoggerRecord trip;
        reopened.FillRecord(trip);
        reopened.DecodeData(trip, false);
        QCOMPARE(trip.m_values.first(), (QList<double>{4.0, 5.0}));

        // Cut short after the trip's first sample, it is still the trip's copy.
        QVERIFY(WriteBytes(Path("cut.qrv"), saved.left(1024 + 2)));
        LoggerRecord cut;
        QVERIFY(OpenSaved(reopened, Path("cut.qrv"), cut));
        QVERIFY(!cut.m_damage.isEmpty());
        QCOMPARE(cut.m_values.first().first(), 4.0);
    }

    // A wrapped ring reopens at the same times: the file keeps the first-sample time as the
    // logger wrote it.
    void ringSavedAndReopened()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 20);
        SetBit(sector.status2, LoopMode, true);
        SetBit(sector.status2, FlagLoop, true);
        sector.recNbLoop = 5;
        sector.nbLoop = 1;
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(ReadLogger(driver, sector, LoggerDouble::RingWords(Ramp(20, 1), 1, 5)));
        LoggerRecord record;
        driver.FillRecord(record);
        driver.DecodeData(record, false);
        QVERIFY(driver.SaveLoggerFile(Path("ring.qrv")));
        QCOMPARE(LayoutFrom<Q7LcdMuConfig>(FileBytes(Path("ring.qrv"))).firstRecTime.Get(), kStart);
        LoggerRecord again;
        QVERIFY(Reopen(Path("ring.qrv"), &again));
        QCOMPARE(again.m_start, record.m_start);
        QCOMPARE(again.m_values, record.m_values);
    }

    // A two-channel logger before 2.76 keeps samples where a newer one keeps its humidity range
    // (bytes 518 to 521): its humidity range is the whole one a configuration gives, whatever its
    // words there. Its count runs into erased memory, which ends it, though those words would
    // make the unwritten humidity word a reading.
    void olderHumidityRangeIsNoneOfItsWords()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 1 << HumidityChannel, kStart, 300, 100);
        sector.version = 0x0110;
        QList<quint16> words = Ramp(60, 2);
        words[3] = LoggerDouble::HumidityWord(0.0);  // bytes 518-519
        words[4] = LoggerDouble::Word14(0.16); // bytes 520-521, 0x0010 big-endian: 4096
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(ReadLogger(driver, sector, words));
        LoggerRecord read;
        driver.FillRecord(read);
        driver.DecodeData(read, false);
        TakeDamage(driver, read);
        QCOMPARE(read.m_damage, QString("it counts 100 samples, the file holds 60"));
        QCOMPARE(read.m_values.value(1).size(), qsizetype(60));
        QCOMPARE(read.m_range[2], 0);
        QCOMPARE(read.m_range[3], 100);
    }

    // A logger before firmware 2.76 records from byte 512; its saved file has the 1024-byte head
    // all the same and reopens with the same samples.
    void oldFirmware()
    {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 10);
        sector.version = 0x0113;
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(ReadLogger(driver, sector, Ramp(10, 1)));
        LoggerRecord record;
        driver.FillRecord(record);
        driver.DecodeData(record, false);
        QCOMPARE(record.m_values.first().last(), 9 / 4.0);
        QVERIFY(driver.SaveLoggerFile(Path("old.qrv")));
        QCOMPARE(FileBytes(Path("old.qrv")).mid(1024, 2), QByteArray("\0\0", 2));
        Cq7LcdMu reopened(nullptr, m_settings);
        QVERIFY(reopened.ReadSavedFile(Path("old.qrv"), false));
        LoggerRecord again;
        reopened.FillRecord(again);
        reopened.DecodeData(again, false);
        QCOMPARE(again.m_values, record.m_values);
    }

    // A logger's own data file read again through the saved-file reader, and a plain copy of it:
    // every sample at its time, as the drive read took them, before 2.76 (from byte 512) as after
    // (from byte 1024): opened with its window or whole, counted by Recover, saved, and the copy
    // reopened, also with a window, and saved again the same.
    void loggerFileReadAgain_data()
    {
        QTest::addColumn<quint16>("version");
        QTest::addColumn<int>("records");
        for (const quint16 version : {0x0110, 0x0113, 0x0114}) {
            for (const int records : {90, 400})
                QTest::addRow("%04X, %d samples", version, records) << version << records;
        }
        const int memory = int((LoggerDouble::DataFileSize - 512) / 2);
        QTest::newRow("0110, a full memory") << quint16(0x0110) << memory;
        // Counts that leave after the words the 8 erased bytes of an empty trailer where a saved
        // copy's would start (memory less 4 or 260 words), or end the file where a saved copy's
        // samples would end (less 256: 1024 + 2 x count bytes), and their neighbours.
        for (const int less : {3, 4, 5, 255, 256, 257, 259, 260, 261})
            QTest::addRow("0110, memory less %d words", less) << quint16(0x0110) << memory - less;
    }
    void loggerFileReadAgain()
    {
        QFETCH(quint16, version);
        QFETCH(int, records);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 300, quint16(records));
        sector.version = version;
        sector.memSize = quint16((LoggerDouble::DataFileSize - sector.SampleOffset()) / 2);
        QList<quint16> words;
        for (int r = 0; r < records; ++r)
            words << LoggerDouble::Word14(r % 400 / 5.0);
        const QByteArray file = LoggerDouble::DataFileMu(sector, words);
        Cq7LcdMu logger(nullptr, m_settings);
        QVERIFY(WriteBytes(Path("LOGGER.QRV"), file) && logger.ReadDriveFile(Path("LOGGER.QRV")));
        QVERIFY(WriteBytes(Path("archived.qrv"), file));
        LoggerRecord read;
        logger.FillRecord(read);
        logger.DecodeData(read, false);
        QCOMPARE(read.m_values.first().size(), qsizetype(records));
        QCOMPARE(read.m_times.first().last(), double(kStart.addSecs(300 * (records - 1)).toSecsSinceEpoch()));
        const auto opened = [&](Cq7LcdMu& driver, const QString& path, bool whole) {
            LoggerRecord record;
            if (!driver.ReadSavedFile(path, whole))
                return QString("not read");
            driver.FillRecord(record);
            driver.DecodeData(record, whole);
            TakeDamage(driver, record);
            return record.m_damage + QString(" %1 samples").arg(record.m_sampleCount)
                + (record.m_times == read.m_times ? ", at their times" : ", elsewhere")
                + (record.m_values == read.m_values ? ", as read" : ", other values");
        };
        const QString asRead = QString(" %1 samples, at their times, as read").arg(records);
        for (const QString& name : {QString("LOGGER.QRV"), QString("archived.qrv")}) {
            for (const bool whole : {false, true}) {
                Cq7LcdMu driver(nullptr, m_settings);
                QCOMPARE(opened(driver, Path(name), whole), asRead);
                QCOMPARE(driver.CountSamples(), records);
            }
        }

        Cq7LcdMu driver(nullptr, m_settings);
        QCOMPARE(opened(driver, Path("LOGGER.QRV"), false), asRead);
        QVERIFY(driver.SaveLoggerFile(Path("copy.qrv")));
        const QByteArray copy = FileBytes(Path("copy.qrv"));
        constexpr qsizetype padding = 1024 - Q7LcdMuConfig::Size;
        QCOMPARE(copy.mid(Q7LcdMuConfig::Size, padding), QByteArray(padding, char(0xFF)));
        QCOMPARE(copy.mid(1024, 2 * records), file.mid(sector.SampleOffset(), 2 * records));
        Cq7LcdMu reopened(nullptr, m_settings);
        QCOMPARE(opened(reopened, Path("copy.qrv"), false), asRead);
        QCOMPARE(reopened.CountSamples(), records);
        QVERIFY(reopened.SaveLoggerFile(Path("again.qrv")));
        QCOMPARE(FileBytes(Path("again.qrv")), copy);

        // The copy with a window of samples 20 to 60: those samples at their times.
        Q7LcdMuConfig windowed = LayoutFrom<Q7LcdMuConfig>(copy);
        SetBit(windowed.status2, ReassessmentEnable, true);
        windowed.reassessmentStart = 20;
        windowed.reassessmentEnd = 60;
        QVERIFY(WriteBytes(Path("window.qrv"), LayoutBytes(windowed) + copy.mid(Q7LcdMuConfig::Size)));
        Cq7LcdMu window(nullptr, m_settings);
        QVERIFY(window.ReadSavedFile(Path("window.qrv"), false));
        LoggerRecord shown;
        window.FillRecord(shown);
        window.DecodeData(shown, false);
        QCOMPARE(shown.m_values.first(), read.m_values.first().mid(20, 41));
        QCOMPARE(shown.m_times.first(), read.m_times.first().mid(20, 41));
    }

    // Before 2.76 a logger's data file and the program's copy hold their samples at different
    // places; each is read as what it holds, whatever bytes end its memory, and the copy reopens
    // as the recording it was saved from: the samples the drive read took, at their times, with
    // the same damage, also cut short: a logger's file cut before the words it counts end too.
    void olderFileReadAsWhatItHolds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("samples");
        const int memory = int((LoggerDouble::DataFileSize - 512) / 2);
        const auto logger = [](int records, int count, const QString& model = "q7LcdMu") {
            Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, 0x01, kStart, 300, quint16(count));
            sector.version = 0x0110;
            sector.memSize = quint16((LoggerDouble::DataFileSize - 512) / 2);
            QList<quint16> words;
            for (int r = 0; r < records; ++r)
                words << LoggerDouble::Word14(r % 400 / 5.0);
            return LoggerDouble::DataFileMu(sector, words);
        };
        // A memory as the logger leaves it: the configuration's bytes up to 928 after its words,
        // and, at its end, bytes not erased.
        const auto configured = [](int records, const QByteArray& end) {
            Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 300, quint16(records));
            sector.version = 0x0113;
            sector.memSize = quint16((LoggerDouble::DataFileSize - 512) / 2);
            sector.status[0] = 1 << Stopped;
            QList<quint16> words;
            for (int r = 0; r < records; ++r)
                words << LoggerDouble::Word14(r % 400 / 5.0);
            return LoggerDouble::OlderMemoryMu(sector, words, end);
        };
        const QByteArray written("\0\x12\x34\x56\0\0", 6);
        // A single sample draws as a line: two values.
        for (const int records : {1, 90, 207})
            QTest::addRow("configuration after the words, last 6 bytes written, %d samples", records)
                << configured(records, written) << qMax(2, records);
        QTest::newRow("configuration after the words, last 4 bytes written, 207 samples")
            << configured(207, written.left(4)) << 207;
        // Counts within 256 words of the memory's end, where a copy's counted words would end
        // past the file, with its last bytes written.
        for (const int less : {256, 255, 100, 3}) {
            QTest::addRow("memory less %d words, last 4 bytes written", less)
                << logger(memory - less, memory - less).chopped(4) + written.left(4) << memory - less;
        }
        // Words 208 to 255 all 0xFFFF, -0.01 °C on a model that reads them (bytes 928-1023, where
        // a copy pads its head), with the memory's end erased or written.
        const auto unwrittenHead = [&](int count, const QByteArray& end) {
            QByteArray file = logger(count, count, "q7LcdMuC");
            file.replace(928, 96, QByteArray(96, char(0xFF)));
            return file.replace(file.size() - end.size(), end.size(), end);
        };
        QTest::newRow("words 208-255 0xFFFF, memory less 204 words")
            << unwrittenHead(memory - 204, QByteArray()) << memory - 204;
        QTest::newRow("words 208-255 0xFFFF, memory less 204 words, last 4 bytes written")
            << unwrittenHead(memory - 204, written.left(4)) << memory - 204;
        QTest::newRow("words 208-255 0xFFFF, 1000 samples, last 4 bytes written")
            << unwrittenHead(1000, written.left(4)) << 1000;
        // A sector stating another memory than the file's (a new configuration's bytes FF AD, or
        // none): a count within 256 words of the file's end, the memory's end erased as a logger
        // leaves it, and written.
        for (const QByteArray& stated : {QByteArray("\xFF\xAD", 2), QByteArray(2, '\0')}) {
            for (const QByteArray& end : {QByteArray(), written.left(4)}) {
                QByteArray file = logger(memory - 100, memory - 100).replace(66, 2, stated);
                file.replace(file.size() - end.size(), end.size(), end);
                QTest::addRow("memory less 100 words, sector stating %u words, last %d bytes written",
                              quint8(stated[0]) | quint8(stated[1]) << 8, int(end.size()))
                    << file << memory - 100;
            }
        }
        const QByteArray zeros(8, '\0');
        QTest::newRow("last 8 bytes not erased, 1000 samples") << logger(1000, 1000).chopped(8) + zeros << 1000;
        QTest::newRow("last 8 bytes not erased, 90 samples") << logger(90, 90).chopped(8) + zeros << 90;
        QTest::newRow("last 8 bytes not erased, memory less 260 words")
            << logger(memory - 260, memory - 260).chopped(8) + zeros << memory - 260;
        QTest::newRow("cut to 1024 + 2 x count bytes, 90 samples")
            << logger(90, 90).left(1024 + 2 * 90) << 90;
        QTest::newRow("cut after 376 of 596 samples") << logger(596, 596).left(512 + 2 * 376) << 376;
        QTest::newRow("cut after 300 of 400 samples") << logger(400, 400).left(512 + 2 * 300) << 300;
        // The logger file's bytes up to its counted words, as a version before saved a file it took
        // for a cut copy: its words repeat every 256, as a copy's head and samples do, but its head
        // holds words where a copy pads it.
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 300, 344);
        sector.version = 0x0110;
        sector.memSize = quint16(memory);
        QByteArray before = LayoutBytes(sector).left(512);
        for (int word = 0; word < 344; ++word)
            before += QByteArray(1, char(0x01)) + QByteArray(1, char(word));
        QTest::newRow("the logger file's bytes up to its count, its words repeating every 256") << before << 344;
    }
    void olderFileReadAsWhatItHolds()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, samples);
        QVERIFY(WriteBytes(Path("LOGGER.QRV"), file));
        Cq7LcdMu drive(nullptr, m_settings);
        LoggerRecord read;
        QVERIFY(drive.ReadDriveFile(Path("LOGGER.QRV")));
        drive.FillRecord(read);
        drive.DecodeData(read, false);
        TakeDamage(drive, read);
        QCOMPARE(read.m_values.first().size(), qsizetype(samples));
        const auto shown = [&](const LoggerRecord& record) {
            return record.m_damage + QString(" %1 samples").arg(record.m_values.value(0).size())
                + (record.m_times == read.m_times ? ", at their times" : ", elsewhere")
                + (record.m_values == read.m_values ? ", as read" : ", other values");
        };
        const QString asRead = read.m_damage + QString(" %1 samples, at their times, as read").arg(samples);

        Cq7LcdMu openedFile(nullptr, m_settings);
        LoggerRecord again;
        QVERIFY(OpenSaved(openedFile, Path("LOGGER.QRV"), again));
        QCOMPARE(shown(again), asRead);
        const QList<Cq7LcdMu*> savers{&drive, &openedFile};
        // The copy as written, and without its trailer: 1024 + 2 x count bytes, unless that is the
        // whole memory, which is a logger's file by what it holds.
        for (Cq7LcdMu* saver : savers) {
            QVERIFY(saver->SaveLoggerFile(Path("copy.qrv")));
            const QByteArray copy = FileBytes(Path("copy.qrv"));
            const int count = LayoutFrom<Q7LcdMuConfig>(copy).nbRec;
            QList<QByteArray> copies{copy};
            if (1024 + 2 * count != LoggerDouble::DataFileSize)
                copies << copy.left(1024 + 2 * count);
            for (const QByteArray& bytes : copies) {
                QVERIFY(WriteBytes(Path("reopened.qrv"), bytes));
                Cq7LcdMu reopened(nullptr, m_settings);
                LoggerRecord record;
                QVERIFY(OpenSaved(reopened, Path("reopened.qrv"), record));
                QCOMPARE(shown(record), asRead);
            }
        }
    }

    // The program's copy is told by what only a copy holds, whatever a logger's memory would: the
    // head alone of a recording that held no sample (a two-channel drive file whose first words
    // are erased, written words after them) reopens as saved, with the same damage, and saves
    // again the same bytes.
    void olderCopyReopensAsSaved_data()
    {
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("damage");

        Q7LcdMuConfig two = LoggerDouble::RecordingSectorMu("q7LcdMuH", 1 << HumidityChannel, kStart, 300, 90);
        two.version = 0x00FF;
        QList<quint16> words(200, 0xFFFF);
        for (int word = 40; word < 200; ++word) {
            if (word < 180 || word >= 182)
                words[word] = word % 2 ? LoggerDouble::HumidityWord(50.0) : LoggerDouble::Word14(4.0);
        }
        Cq7LcdMu drive(nullptr, m_settings);
        QVERIFY(WriteBytes(Path("LOGGER.QRV"), LoggerDouble::OlderMemoryMu(two, words)));
        QVERIFY(drive.ReadDriveFile(Path("LOGGER.QRV")));
        QVERIFY(drive.SaveLoggerFile(Path("none.qrv")));
        QTest::newRow("no sample, two channels") << FileBytes(Path("none.qrv")) << 0
                                                 << "it counts 90 samples, the file holds 0";
    }
    void olderCopyReopensAsSaved()
    {
        QFETCH(QByteArray, copy);
        QFETCH(int, samples);
        QVERIFY(WriteBytes(Path("copy.qrv"), copy));
        Cq7LcdMu reopened(nullptr, m_settings);
        LoggerRecord record;
        QVERIFY2(OpenSaved(reopened, Path("copy.qrv"), record), qPrintable(reopened.m_readFault));
        QTEST(record.m_damage, "damage");
        QCOMPARE(record.m_values.value(0).size(), qsizetype(samples));
        QVERIFY(reopened.SaveLoggerFile(Path("again.qrv")));
        QCOMPARE(FileBytes(Path("again.qrv")), copy);
    }

    // A saved file's channels are those of its channel bits (status byte 11), as its logger's
    // drive is read, whatever the model's name says: read from the drive and saved, the copy
    // keeps the byte and opens as the recording was shown, series by series.
    void channelsFromTheBits_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint8>("channels");
        QTest::addColumn<int>("series");
        QTest::newRow("H, one temperature") << "q7LcdMuH" << quint8(0x01) << 1;
        QTest::newRow("H, every bit") << "q7LcdMuH" << quint8(0xFF) << 2;
        QTest::newRow("H, temperature and external probe") << "q7LcdMuH" << quint8(0x23) << 1;
        QTest::newRow("C, humidity") << "q7LcdMuC" << quint8(0x24) << 2;
        QTest::newRow("C, probe, humidity and light bits") << "q7LcdMuC" << quint8(0x2E) << 2;
        QTest::newRow("L, humidity") << "q7LcdMuL" << quint8(0x24) << 2;
        QTest::newRow("L, temperature and humidity bits, no light bit") << "q7LcdMuL" << quint8(0x25) << 1;
        QTest::newRow("L, temperature and its light bit") << "q7LcdMuL" << quint8(0x2D) << 2;
        QTest::newRow("EL, probe") << "q7LcdMuEL" << quint8(0x22) << 1;
    }
    void channelsFromTheBits()
    {
        QFETCH(QString, model);
        QFETCH(quint8, channels);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, 60, 0);
        const QList<quint16> words = Ramp(19, 2);
        sector.nbRec = quint16(words.size());
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(ReadLogger(driver, sector, words));
        LoggerRecord shown;
        driver.FillRecord(shown);
        driver.DecodeData(shown, false);
        QTEST(int(shown.m_values.size()), "series");
        QVERIFY(driver.SaveLoggerFile(Path("bits.qrv")));

        Cq7LcdMu reopened(nullptr, m_settings);
        QVERIFY(reopened.ReadSavedFile(Path("bits.qrv"), false));
        QCOMPARE(reopened.Quorv.status[3], channels);
        LoggerRecord again;
        reopened.FillRecord(again);
        reopened.DecodeData(again, false);
        QCOMPARE(again.m_wordsPerRecord, shown.m_wordsPerRecord);
        QCOMPARE(again.m_channelKinds, shown.m_channelKinds);
        QCOMPARE(again.m_times, shown.m_times);
        QCOMPARE(again.m_values, shown.m_values);
        QCOMPARE(again.m_stats, shown.m_stats);
    }

    // A light model whose channel byte has no light bit (0x21) records one temperature word a
    // sample: read from its drive, its six words are six temperatures, the last one five
    // intervals after the first, and so they are again once saved and reopened.
    void lightModelWithoutTheLightBit()
    {
        const QList<double> temperatures{20.0, 21.0, 22.0, 23.0, 24.0, 25.0};
        QList<quint16> words;
        for (double t : temperatures)
            words << LoggerDouble::Word14(t);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuL", 0x21, kStart, 60, 0);
        sector.nbRec = quint16(words.size());
        sector.lastRecTime.bytes.fill(0xFF);
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(ReadLogger(driver, sector, words));
        LoggerRecord record;
        driver.FillRecord(record);
        driver.DecodeData(record, false);
        QCOMPARE(record.m_values, QList<QList<double>>{temperatures});
        QCOMPARE(record.m_times.value(0).last(), double(kStart.addSecs(300).toSecsSinceEpoch()));
        QCOMPARE(driver.Quorv.lastRecTime.Get(), kStart.addSecs(300));

        QVERIFY(driver.SaveLoggerFile(Path("light.qrv")));
        LoggerRecord again;
        QVERIFY(Reopen(Path("light.qrv"), &again));
        QCOMPARE(again.m_values, record.m_values);
        QCOMPARE(again.m_times, record.m_times);
    }

    // Files that are not whole q7LcdMu data files are refused and change nothing; more than 31
    // annotations mean none.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("read");
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 10);
        const QByteArray head = LoggerDouble::DataFileMu(sector, Ramp(10, 1)).left(1024 + 20);
        QTest::newRow("shorter than the sector") << head.left(900) << false;
        // Read as damaged, as far as its words go (tst_damagedrecording).
        QTest::newRow("fewer words than the count") << head.left(1024 + 10) << true;
        QTest::newRow("garbled trailer") << head + QByteArray(7, 'x') << false;
        QByteArray notes;
        QDataStream out(&notes, QIODevice::WriteOnly);
        out << "" << qint32(32);
        QTest::newRow("32 annotations: none") << head + notes << true;
    }
    void refused()
    {
        QFETCH(QByteArray, file);
        QVERIFY(WriteBytes(Path("bad.qrv"), file));
        Cq7LcdMu driver(nullptr, m_settings);
        driver.NewConfig("q7LcdMu");
        driver.m_notes.texts = {"kept"};
        const QByteArray before = LayoutBytes(driver.Quorv);
        QTEST(driver.ReadSavedFile(Path("bad.qrv"), false), "read");
        QFETCH(bool, read);
        if (!read) {
            QCOMPARE(LayoutBytes(driver.Quorv), before);
            QCOMPARE(driver.m_notes.texts, QStringList{"kept"});
        } else {
            QVERIFY(driver.m_notes.texts.isEmpty());
        }
    }

    // An annotation count beyond 0..31 means no annotations: the read time and note before it
    // are read all the same, and a save writes them back with no annotations.
    void annotationCountOutOfRange_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<QByteArray>("after");
        QByteArray annotation;
        QDataStream out(&annotation, QIODevice::WriteOnly);
        out << QString("door") << 1.7e9 << 4.5;
        QTest::newRow("32, ending the file") << 32 << QByteArray();
        QTest::newRow("40, annotations after it") << 40 << annotation;
        QTest::newRow("-1, ending the file") << -1 << QByteArray();
        QTest::newRow("-2, an annotation after it") << -2 << annotation;
    }
    void annotationCountOutOfRange()
    {
        QFETCH(qint32, count);
        QFETCH(QByteArray, after);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 10);
        sector.pdf.graphHeight = 312;
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(ReadLogger(driver, sector, Ramp(10, 1)));
        driver.m_readTime = kRead;
        driver.m_graphNote = QStringLiteral("Truck 12");
        QVERIFY(driver.SaveLoggerFile(Path("notes.qrv")));
        const QByteArray saved = FileBytes(Path("notes.qrv"));
        QCOMPARE(saved.right(4), QByteArray(4, '\0'));
        QByteArray countBytes;
        QDataStream countOut(&countBytes, QIODevice::WriteOnly);
        countOut << count;
        QVERIFY(WriteBytes(Path("count.qrv"), saved.chopped(4) + countBytes + after));

        Cq7LcdMu reopened(nullptr, m_settings);
        QVERIFY(reopened.ReadSavedFile(Path("count.qrv"), false));
        QCOMPARE(reopened.m_readTime, kRead);
        QCOMPARE(reopened.m_graphNote, QStringLiteral("Truck 12"));
        QVERIFY(reopened.m_notes.texts.isEmpty());
        QVERIFY(reopened.SaveLoggerFile(Path("resaved.qrv")));
        QCOMPARE(FileBytes(Path("resaved.qrv")), saved);
    }

    // An empty note is written as every family writes it, the empty byte string 00 00 00 01 00;
    // a file whose empty note is an empty text (00 00 00 00) reads the same.
    void emptyNote_data()
    {
        QTest::addColumn<QByteArray>("noteBytes");
        QTest::newRow("empty byte string, as written") << QByteArray("\0\0\0\1\0", 5);
        QTest::newRow("empty text") << QByteArray(4, '\0');
    }
    void emptyNote()
    {
        QFETCH(QByteArray, noteBytes);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 10);
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(ReadLogger(driver, sector, Ramp(10, 1)));
        driver.m_readTime = kRead;
        driver.m_graphNote.clear();
        QVERIFY(driver.SaveLoggerFile(Path("empty.qrv")));
        QByteArray readTime;
        QDataStream timeOut(&readTime, QIODevice::WriteOnly);
        timeOut << kRead;
        const QByteArray saved = FileBytes(Path("empty.qrv"));
        const qsizetype trailerAt = 1024 + 2 * 10;
        QCOMPARE(saved.mid(trailerAt), readTime + QByteArray("\0\0\0\1\0", 5) + QByteArray(4, '\0'));

        QVERIFY(WriteBytes(Path("note.qrv"), saved.left(trailerAt) + readTime + noteBytes + QByteArray(4, '\0')));
        Cq7LcdMu reopened(nullptr, m_settings);
        QVERIFY(reopened.ReadSavedFile(Path("note.qrv"), false));
        QCOMPARE(reopened.m_readTime, kRead);
        QVERIFY(reopened.m_graphNote.isEmpty());
        QVERIFY(reopened.m_notes.texts.isEmpty());
    }

    // A drive or saved file whose wrapped ring would start after what the sector's date-time
    // holds is refused, naming the file, and changes nothing.
    void ringStartBeyondTheSector_data()
    {
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<quint16>("loops");
        QTest::addColumn<bool>("read");
        QTest::newRow("60 years on") << quint32(60000) << quint16(1) << true;
        QTest::newRow("101 years on") << quint32(100000) << quint16(1) << false;
        QTest::newRow("largest counters and interval") << quint32(0xFFFFFFFF) << quint16(0xFFFF) << false;
    }
    void ringStartBeyondTheSector()
    {
        QFETCH(quint32, interval);
        QFETCH(quint16, loops);
        QFETCH(bool, read);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, interval, 10);
        SetBit(sector.status2, LoopMode, true);
        SetBit(sector.status2, FlagLoop, true);
        sector.nbLoop = loops;
        const QByteArray words = QByteArray(20, '\x01');
        const QString saved = Path("RING.QRV");
        QVERIFY(WriteBytes(saved, BuildQ7LcdMuSavedFile(sector, words, kRead, QString(), {})));
        const QString native = QDir::toNativeSeparators(saved);

        Cq7LcdMu driver(nullptr, m_settings);
        driver.NewConfig("q7LcdMu");
        const QByteArray before = LayoutBytes(driver.Quorv);
        QCOMPARE(driver.ReadSavedFile(saved, false), read);
        QCOMPARE(driver.m_fileError.contains(native), !read);
        if (!read)
            QCOMPARE(LayoutBytes(driver.Quorv), before);

        Cq7LcdMu logger(nullptr, m_settings);
        QCOMPARE(ReadLogger(logger, sector, Ramp(10, 1)), read);
        QCOMPARE(logger.m_fileError.contains(QDir::toNativeSeparators(Path("LOGGER.QRV"))), !read);
        if (read) {
            LoggerRecord record;
            logger.FillRecord(record);
            logger.DecodeData(record, false);
            QCOMPARE(record.m_start, kStart.addSecs(qint64(32000) * interval));
        }
    }

    // A template keeps the logger's identity, calibration and dates; a logger without a serial
    // of its own takes the template's. A light model's template has the logger record light.
    void loadTemplate_data()
    {
        QTest::addColumn<QString>("loggerSerial");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("templateModel");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("tableKept");
        QTest::addColumn<quint8>("channels");
        QTest::newRow("logger with a serial") << "LM9B00000042" << "q7LcdMu" << "q7LcdMu" << "LM9B00000042" << false
                                              << quint8(0x01);
        QTest::newRow("logger without one") << "LM9B00000000" << "q7LcdMu" << "q7LcdMu" << "TEMPLATE1" << false
                                            << quint8(0x01);
        QTest::newRow("EL keeps its table") << "LM9B00000042" << "q7LcdMuEL" << "q7LcdMu" << "LM9B00000042" << true
                                            << quint8(0x01);
        QTest::newRow("light model") << "LM9B00000042" << "q7LcdMu" << "q7LcdMuL" << "LM9B00000042" << false
                                     << quint8(0x09);
    }
    void loadTemplate()
    {
        QFETCH(QString, loggerSerial);
        QFETCH(QString, model);
        QFETCH(QString, templateModel);
        Q7LcdMuConfig templ = LoggerDouble::RecordingSectorMu(templateModel, 0x01, kStart, 120, 0);
        templ.version = 0x0300;
        templ.strDeviceSerial.SetText("TEMPLATE1");
        templ.intTemp.alarm[LevelH] = 1234;
        templ.intTemp.alarmEnable = 0x3F; // levels, offset, statement of accuracy
        templ.intTemp.alarmStatus = 0x00;
        templ.calTable.count = 3;
        QVERIFY(WriteBytes(Path("template.qrv"), LoggerDouble::DataFileMu(templ, {}).left(1024)
                                                     + QByteArray("\0\0\0\1\0\0\0\0\0", 9)));

        Q7LcdMuConfig logger = LoggerDouble::RecordingSectorMu(model, 0x01, kStart, 60, 10);
        logger.strDeviceSerial.SetText(loggerSerial);
        logger.versionLetter = 'C';
        logger.intTemp.alarmEnable = 0x40; // calibration mark, no statement
        logger.intTemp.alarmStatus = 0xB0;
        logger.calibCoef[0] = 0.25f;
        logger.humCalibCoef[1] = 1.5f;
        logger.calDue.Set(QDate(2027, 5, 1));
        logger.calTable.count = 7;
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(ReadLogger(driver, logger, Ramp(10, 1)));
        QVERIFY(driver.LoadTemplate(Path("template.qrv")));

        const Q7LcdMuConfig& s = driver.Quorv;
        QCOMPARE(quint16(s.version), quint16(0x0508));
        QCOMPARE(s.versionLetter, 'C');
        QTEST(s.strDeviceSerial.Text(), "serial");
        QCOMPARE(int(s.interval), 120);
        QCOMPARE(int(s.intTemp.alarm[LevelH]), 1234);
        // The levels and offset of the template, the statement and calibration mark of the logger.
        QCOMPARE(int(s.intTemp.alarmEnable), 0x5F);
        QCOMPARE(int(s.intTemp.alarmStatus), 0xB0);
        QCOMPARE(s.calibCoef[0].Get(), 0.25f);
        QCOMPARE(s.humCalibCoef[1].Get(), 1.5f);
        QCOMPARE(s.calDue.Get(), QDate(2027, 5, 1));
        QFETCH(bool, tableKept);
        QCOMPARE(int(s.calTable.count), tableKept ? 7 : 3);
        QCOMPARE(int(s.nbRec), 0);
        QVERIFY(!s.WindowOn());
        QTEST(s.status[3], "channels");
        QVERIFY(!driver.LoadTemplate(Path("missing.qrv")));
    }

    void newConfig_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint8>("channels");
        QTest::newRow("q7LcdMu") << "q7LcdMu" << quint8(0x21);
        QTest::newRow("q7LcdMuH") << "q7LcdMuH" << quint8(0x24);
        QTest::newRow("q7LcdMuE") << "q7LcdMuE" << quint8(0x21);
        QTest::newRow("q7LcdMuEL") << "q7LcdMuEL" << quint8(0x21);
        QTest::newRow("q7LcdMuL: light") << "q7LcdMuL" << quint8(0x29);
        QTest::newRow("q7LcdMuC") << "q7LcdMuC" << quint8(0x21);
    }
    void newConfig()
    {
        QFETCH(QString, model);
        AppSettings settings = m_settings;
        settings.modeCelsius = false;
        Cq7LcdMu driver(nullptr, settings);
        driver.NewConfig(model);
        const Q7LcdMuConfig& s = driver.Quorv;
        QCOMPARE(s.marker, SectorMarker);
        QCOMPARE(int(s.type), int(DeviceTypeQ7LcdMu));
        QCOMPARE(quint16(s.version), quint16(0x0101));
        QCOMPARE(quint16(s.maxTrip), quint16(0xFFFF));
        QTEST(s.status[3], "channels");
        QCOMPARE(int(s.status[0]), 0x06);
        QCOMPARE(int(s.status[1]), 0x21);
        QCOMPARE(LayoutBytes(s).mid(64, 4), QByteArray("\0\0\xFF\xAD", 4));
        QCOMPARE(int(s.intTemp.alarm[LevelEH]), 3200);
        QCOMPARE(int(s.intHum.alarm[LevelEL]), 1000);
        QCOMPARE(int(s.intTemp.alarmTotal[LevelEL]), 0);
        QCOMPARE(int(s.intTemp.alarmTotal[LevelL]), 1);
        QCOMPARE(int(s.Sensor()), 0x04);
        QCOMPARE(int(s.lcdOptions), 0x23);
        QCOMPARE(int(s.vBatt), 290);
        QCOMPARE(s.strDeviceName.Text(), model);
        QCOMPARE(s.strDeviceSerial.Text(), QString("00000000"));
        QCOMPARE(s.strDeviceDescription.Text(), QString("New file..."));
        QCOMPARE(s.mktEnergy.Get(), float(m_settings.mktActivationEvergy));
        // A new logger's file saves and reopens.
        QVERIFY(driver.SaveLoggerFile(Path("new.qrv")));
        Cq7LcdMu reopened(nullptr, settings);
        QVERIFY(reopened.ReadSavedFile(Path("new.qrv"), false));
        QCOMPARE(reopened.Quorv.strDeviceName.Text(), model);
    }
};

QUORV_TEST_MAIN(TstCq7LcdMuFiles)
#include "tst_cq7lcdmufiles.moc"
} // namespace QUORV_TEST_UNIT
