// q7Lcd files on the computer: saved data files written and read back, files that must be
// refused, the reassessment window, templates taken into a logger and the new-logger sector.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/q7lcd/cq7lcd.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

// With the 60 s interval used by Recording(), sample i lies at kStart plus i minutes. The window
// tests rely on this: sample 10 is at 600 s.
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// Sample i has the value i - 5.5, so a value tells which sample it came from: the first six are
// negative, sample 10 is 4.5 and sample 19 is 13.5. window() checks these two numbers to prove
// that the right part was cut out.
QList<quint16> Ramp(int count)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words.append(LoggerDouble::Word14(i - 5.5));
    return words;
}

// QVERIFY in a helper returns from the helper alone: a failed open marks the test as failed, but
// the caller goes on. Truncate matters because data rows reuse file names, and a longer earlier
// file would otherwise leave its tail behind the new bytes.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened gives an empty array, so it shows up as a failed comparison in the
// caller rather than as an error of its own.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Most tests here build a driver in memory with Recording(), save it with SaveLoggerFile and read
// the file into a second, fresh driver, so nothing can pass from one to the other except through
// the file.
class TstCq7LcdFiles : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();
    // One directory serves the whole run and is removed with the test object. Data rows write to
    // the same names again, so a test must write its file before reading it.
    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A driver holding a recording as the drive read left it.
    std::unique_ptr<Cq7Lcd> Recording(int count, const QList<quint16>& words)
    {
        auto driver = std::make_unique<Cq7Lcd>(nullptr, m_settings);
        // The count goes into the sector as 16 bits and is independent of the number of words
        // given. dataFileOfALoggerOpensAsAFile uses that to store 30 words under a count of 20.
        driver->Quorv = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, quint16(count));
        driver->m_raw = LoggerDouble::DataFile(driver->Quorv, words);
        return driver;
    }

    // A saved file of 30 samples with the window given, read back with whole.
    std::unique_ptr<Cq7Lcd> ReadWithWindow(quint16 start, quint16 stop, bool whole, quint8 flags = 1)
    {
        auto writer = Recording(30, Ramp(30));
        writer->Quorv.reassessmentFlags = flags;
        // Erased memory reads as 0xFF throughout, so the three bytes after the flags are set as
        // well, to make the row look like a sector whose window was never written.
        if (flags == 0xFF)
            writer->Quorv.unused277 = {0xFF, 0xFF, 0xFF};
        writer->Quorv.reassessmentStart = start;
        writer->Quorv.reassessmentStop = stop;
        // This driver was filled by hand and has read no file, so the extent of the whole
        // recording must be given here. The end is 29 intervals after the start because 30 samples
        // have 29 gaps between them.
        writer->m_fullCount = 30;
        writer->m_fullStart = kStart;
        writer->m_fullEnd = kStart.addSecs(29 * 60);
        writer->SaveLoggerFile(Path("window.qrv"));
        auto reader = std::make_unique<Cq7Lcd>(nullptr, m_settings);
        reader->ReadSavedFile(Path("window.qrv"), whole);
        return reader;
    }

private slots:
    // A failure in initTestCase makes Qt Test skip the remaining tests, so none runs without its
    // directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The read time and the note are both optional, so the four rows cover each combination of
    // present and absent.
    void savedFileRoundTrip_data()
    {
        QTest::addColumn<bool>("withReadTime");
        QTest::addColumn<QString>("note");
        // The dash in this note lies outside Latin-1, so a note stored in a plain 8-bit encoding
        // would come back changed.
        QTest::newRow("read time and note") << true << QString::fromUtf8("Truck 7 – door opened");
        QTest::newRow("read time, empty note") << true << QString();
        QTest::newRow("no read time, note") << false << QString("made with File > New");
        QTest::newRow("no read time, empty note") << false << QString();
    }
    void savedFileRoundTrip()
    {
        QFETCH(bool, withReadTime);
        QFETCH(QString, note);
        auto saved = Recording(100, Ramp(100));
        // Reading a file turns a graph height of 0 into 312 (see erasedTextsAndGraphHeight). With
        // 312 set beforehand, the sector can be compared byte for byte after the round trip.
        saved->Quorv.pdf.graphHeight = 312;
        saved->m_readTime = withReadTime ? QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)) : QDateTime();
        saved->m_graphNote = note;
        QVERIFY(saved->SaveLoggerFile(Path("round.qrv")));
        QCOMPARE(saved->m_savedPath, Path("round.qrv"));

        const QByteArray file = ReadBytes(Path("round.qrv"));
        // The file is laid out as 512 bytes of sector, then 100 samples of 2 bytes, which fill
        // bytes 512 to 711, then the trailer.
        QCOMPARE(file.left(512), LayoutBytes(saved->Quorv));
        QCOMPARE(file.mid(512, 200), saved->m_raw.mid(512, 200));
        // These five bytes are how QDataStream writes an empty C string: a big-endian 32-bit
        // length of 1, which counts the terminator, then the terminator itself. The size 5 is
        // given explicitly because the literal starts with zero bytes and would otherwise be taken
        // as empty.
        if (note.isEmpty())
            QVERIFY(file.endsWith(QByteArray("\0\0\0\1\0", 5)));
        // The read time comes first in the trailer and must decode with a QDataStream at its
        // default version.
        if (withReadTime) {
            // The trailer starts right after the 100 samples.
            QDataStream in(file.mid(712));
            QDateTime readTime;
            in >> readTime;
            QCOMPARE(readTime, saved->m_readTime);
        }

        Cq7Lcd read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("round.qrv"), false));
        QCOMPARE(LayoutBytes(read.Quorv), LayoutBytes(saved->Quorv));
        // The raw buffer of a driver that read a saved file holds the complete file, trailer
        // included, and not just the sector and samples.
        QCOMPARE(read.m_raw, file);
        QCOMPARE(read.m_readTime, saved->m_readTime);
        QCOMPARE(read.m_graphNote, note);

        LoggerRecord original;
        LoggerRecord reopened;
        // FillRecord comes before DecodeData on each record. Equal values and times after that
        // show that the reopened file decodes as the recording in memory does.
        saved->FillRecord(original);
        saved->DecodeData(original, false);
        read.FillRecord(reopened);
        read.DecodeData(reopened, false);
        QCOMPARE(reopened.m_values, original.m_values);
        QCOMPARE(reopened.m_times, original.m_times);
    }

    // Samples the sector counts but the driver never read are stored as erased words.
    void savingMoreThanWasReadPadsWithErasedWords()
    {
        auto saved = Recording(4, Ramp(4));
        // Three bytes after the sector are one whole sample and half of the second, so the cut
        // falls inside a word.
        saved->m_raw = saved->m_raw.left(512 + 3);
        QVERIFY(saved->SaveLoggerFile(Path("padded.qrv")));
        const QByteArray file = ReadBytes(Path("padded.qrv"));
        // Four counted samples need 8 bytes. The first word is real and the other 6 bytes are
        // 0xFF: the half-read second word is replaced as a whole, and its stray byte is not kept.
        QCOMPARE(file.mid(512, 8), LoggerDouble::DataFile(saved->Quorv, Ramp(1)).mid(512, 2) + QByteArray(6, '\xFF'));
        Cq7Lcd read(nullptr, m_settings);
        // The erased words lie within the counted samples, so the file must still open. An erased
        // word in the trailer area with data after it is refused instead (refusedFiles).
        QVERIFY(read.ReadSavedFile(Path("padded.qrv"), false));
    }

    // The cut and garbled rows derive from one valid file, so each differs from an accepted file
    // in a single respect.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = [this] {
            auto saved = Recording(100, Ramp(100));
            saved->m_readTime = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
            saved->m_graphNote = "note";
            saved->SaveLoggerFile(Path("good.qrv"));
            return ReadBytes(Path("good.qrv"));
        }();
        QByteArray random(4096, '\0');
        // The fixed seed gives the same bytes on each run, so a failure of this row can be
        // repeated.
        QRandomGenerator generator(20260101);
        for (char& c : random)
            c = char(generator.bounded(256));
        // Bytes 64 and 65 are the low and high byte of the sample count. With 16 samples the
        // records end at 512 + 32 = 544, well inside the 4096 bytes.
        random[64] = char(0x10); // 16 samples: the trailer check, not the length, must refuse it
        random[65] = 0;
        QTest::newRow("shorter than the sector") << good.left(511);
        // A file cut inside its records is read as damaged (tst_damagedrecording).
        QTest::newRow("trailer cut") << good.left(good.size() - 3);
        QTest::newRow("trailer garbled") << good.left(712) + QByteArray("\x12\x34\x56", 3);
        // Data past the samples may run on until erased memory begins, but nothing may follow the
        // erased part. Here data follows it, and the bytes are no valid trailer either.
        QTest::newRow("erased word, then data again") << good.left(712) + QByteArray("\x01\x02\xFF\xFF\x01\x02", 6);
        QTest::newRow("random bytes") << random;
        QTest::newRow("empty") << QByteArray();
    }
    // A refused file must leave the driver as it was: both the sector and the raw buffer are
    // compared with copies taken before the attempt.
    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        WriteBytes(Path("bad.qrv"), bytes);
        // The driver starts with a recording of its own, so a read that cleared or partly
        // overwrote it would be noticed.
        auto driver = Recording(3, Ramp(3));
        const QByteArray sectorBefore = LayoutBytes(driver->Quorv);
        const QByteArray rawBefore = driver->m_raw;
        QVERIFY(!driver->ReadSavedFile(Path("bad.qrv"), false));
        QCOMPARE(LayoutBytes(driver->Quorv), sectorBefore);
        QCOMPARE(driver->m_raw, rawBefore);
        QVERIFY(!driver->ReadSavedFile(Path("missing.qrv"), false));
    }

    // A logger's own data file opened as a file: sample words, then erased memory.
    void dataFileOfALoggerOpensAsAFile_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("written");
        QTest::newRow("count as written") << 20 << 20;
        QTest::newRow("samples past the count") << 20 << 30;
        // 512 + 2 * 32504 = 65520 bytes, the full size of the data file, so no erased word follows
        // the samples and there is no room for a trailer.
        QTest::newRow("full memory") << 32504 << 32504;
    }
    void dataFileOfALoggerOpensAsAFile()
    {
        QFETCH(int, count);
        QFETCH(int, written);
        auto driver = Recording(count, QList<quint16>(written, LoggerDouble::Word14(4.0)));
        // The data file is filled up to its fixed size whatever the count, which is what separates
        // it from a saved file with its short trailer.
        QCOMPARE(driver->m_raw.size(), LoggerDouble::DataFileSize);
        WriteBytes(Path("LOGGER.QRV"), driver->m_raw);
        Cq7Lcd read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("LOGGER.QRV"), false));
        // Without a trailer there is neither read time nor note, and both must come back empty
        // rather than be made from the bytes after the samples.
        QVERIFY(!read.m_readTime.isValid());
        QVERIFY(read.m_graphNote.isEmpty());
        // The count in the sector decides: with 30 words written under a count of 20, the driver
        // still reports 20.
        QCOMPARE(int(read.Quorv.recordCount), count);
    }

    void erasedTextsAndGraphHeight()
    {
        auto saved = Recording(2, Ramp(2));
        // A first byte of 0xFF is enough to mark a text as erased. After the round trip that byte
        // is 0, so the text reads as empty.
        saved->Quorv.deviceName.bytes[0] = 0xFF;
        saved->Quorv.serial.bytes[0] = 0xFF;
        saved->Quorv.description.bytes[0] = 0xFF;
        saved->Quorv.pdf.graphHeight = 0;
        QVERIFY(saved->SaveLoggerFile(Path("erased.qrv")));
        Cq7Lcd read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("erased.qrv"), false));
        QCOMPARE(read.Quorv.deviceName.bytes[0], quint8(0));
        QCOMPARE(read.Quorv.serial.bytes[0], quint8(0));
        QCOMPARE(read.Quorv.description.bytes[0], quint8(0));
        QCOMPARE(quint16(read.Quorv.pdf.graphHeight), quint16(312));
    }

    // The column kept tells whether the window settings survive the reading. They do for a usable
    // window even when it is not applied; a window that makes no sense is wiped from the sector.
    void window_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("count");
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<bool>("kept");
        // Both ends are included: 10 to 19 gives 10 samples, the first of them 10 * 60 = 600 s
        // after the start.
        QTest::newRow("samples 10 to 19") << 10 << 19 << false << 1 << 10 << kStart.addSecs(600) << true;
        QTest::newRow("whole recording asked") << 10 << 19 << true << 1 << 30 << kStart << true;
        // Flags of 0 leave the whole recording in view but do not wipe the stored start and stop.
        QTest::newRow("window switched off") << 10 << 19 << false << 0 << 30 << kStart << true;
        QTest::newRow("start equals stop") << 10 << 10 << false << 1 << 30 << kStart << false;
        QTest::newRow("stop 0") << 0 << 0 << false << 1 << 30 << kStart << false;
        QTest::newRow("stop erased") << 3 << 0xFFFF << false << 1 << 30 << kStart << false;
        QTest::newRow("flags erased") << 3 << 9 << false << 0xFF << 30 << kStart << false;
        // The indexes start at 0, so the last of 30 samples is 29 and a stop of 30 is already
        // outside.
        QTest::newRow("stop past the recording") << 10 << 30 << false << 1 << 30 << kStart << false;
    }
    void window()
    {
        QFETCH(int, start);
        QFETCH(int, stop);
        QFETCH(bool, whole);
        QFETCH(int, flags);
        QFETCH(int, count);
        QFETCH(QDateTime, first);
        QFETCH(bool, kept);
        auto reader = ReadWithWindow(quint16(start), quint16(stop), whole, quint8(flags));
        QCOMPARE(int(reader->Quorv.recordCount), count);
        QCOMPARE(reader->Quorv.firstSampleTime.Get(), first);
        // The full count stays 30 even when recordCount has been narrowed to the window; saving
        // needs it to write the whole recording again.
        QCOMPARE(reader->m_fullCount, quint16(30));
        // These 8 bytes hold the flags, three unused bytes and the two 16-bit indexes. All zero
        // means that the window was wiped, which must be the case exactly when kept is false.
        QCOMPARE(LayoutBytes(reader->Quorv).mid(276, 8) == QByteArray(8, '\0'), !kept);
        // Only the first row narrows the recording to 10 samples. Its last sample is number 19,
        // hence an end of 19 minutes and the values 4.5 and 13.5 from Ramp().
        if (count == 10) {
            QCOMPARE(reader->Quorv.endTime.Get(), kStart.addSecs(19 * 60));
            LoggerRecord record;
            reader->FillRecord(record);
            reader->DecodeData(record, false);
            QCOMPARE(record.m_values.first().first(), 4.5);
            QCOMPARE(record.m_values.first().last(), 13.5);
        }
    }

    // Saving a windowed recording stores the whole recording together with its window.
    void windowNeverShortensTheStoredSamples()
    {
        auto windowed = ReadWithWindow(10, 19, false);
        QCOMPARE(quint16(windowed->Quorv.recordCount), quint16(10));
        QVERIFY(windowed->SaveLoggerFile(Path("again.qrv")));
        Cq7Lcd whole(nullptr, m_settings);
        // Asking for the whole recording keeps the window from being applied, so the 30 stored
        // samples and the stored indexes 10 and 19 can be checked together.
        QVERIFY(whole.ReadSavedFile(Path("again.qrv"), true));
        QCOMPARE(quint16(whole.Quorv.recordCount), quint16(30));
        QCOMPARE(whole.Quorv.firstSampleTime.Get(), kStart);
        QCOMPARE(quint16(whole.Quorv.reassessmentStart), quint16(10));
        QCOMPARE(quint16(whole.Quorv.reassessmentStop), quint16(19));
        LoggerRecord record;
        whole.FillRecord(record);
        whole.DecodeData(record, true);
        QCOMPARE(record.m_values.first().size(), 30);
    }

    // A window set on a recording read from the drive: saving keeps every sample.
    void windowOnADriveReadKeepsTheRecording()
    {
        LoggerDouble logger;
        const Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 30);
        logger.WriteDataFile(LoggerDouble::DataFile(sector, Ramp(30)));
        Cq7Lcd driver(nullptr, m_settings);
        QVERIFY(driver.ReadDriveFile(logger.DataPath()));
        // Unlike ReadWithWindow, this test leaves m_fullCount as the drive read left it. Samples 2
        // to 5 would be four, so a count of 30 after saving shows that the window did not shorten
        // the file.
        driver.Quorv.reassessmentFlags = 1;
        driver.Quorv.reassessmentStart = 2;
        driver.Quorv.reassessmentStop = 5;
        QVERIFY(driver.SaveLoggerFile(Path("fromdrive.qrv")));
        Cq7Lcd read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("fromdrive.qrv"), true));
        QCOMPARE(quint16(read.Quorv.recordCount), quint16(30));
    }

    // Byte 119 merges the template's alarm bits (0x4F) with the logger's calibration bits
    // (0xB0), among them bit 7, the logger's default coefficients, whichever side has it.
    void loadTemplate_data()
    {
        QTest::addColumn<QString>("loggerSerial");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<quint8>("templateStatus");
        QTest::addColumn<quint8>("loggerStatus");
        QTest::addColumn<quint8>("mergedStatus");
        // A serial ending in six zeros counts as none, so the template's serial is taken. For the
        // status, 0xCF & 0x4F = 0x4F from the template and 0x30 & 0xB0 = 0x30 from the logger make
        // 0x7F.
        QTest::newRow("logger without a serial")
            << "LS8A000000" << "TEMPLATE01" << quint8(0x4F | 0x80) << quint8(0x30) << quint8(0x4F | 0x30);
        QTest::newRow("logger with a serial")
            << "LS8A123456" << "LS8A123456" << quint8(0x4F | 0x80) << quint8(0x30) << quint8(0x4F | 0x30);
        // Here bit 7 comes from the logger and must stay: 0x4F | 0x80 = 0xCF. In the rows above
        // the template has it, and it must not be carried over.
        QTest::newRow("default coefficients of the logger, not of the template")
            << "LS8A123456" << "LS8A123456" << quint8(0x4F) << quint8(0x80) << quint8(0x4F | 0x80);
    }
    void loadTemplate()
    {
        QFETCH(QString, loggerSerial);
        QFETCH(QString, serial);
        QFETCH(quint8, templateStatus);
        QFETCH(quint8, loggerStatus);
        auto templ = Recording(5, Ramp(5));
        templ->Quorv.deviceName.SetText("Pelora");
        templ->Quorv.serial.SetText("TEMPLATE01");
        templ->Quorv.description.SetText("Template");
        templ->Quorv.version = 0x0101;
        templ->Quorv.versionLetter = 'a';
        templ->Quorv.interval = 900;
        // Bit 6 set here and bit 7 set in the logger below must both be gone after loading: the
        // merged alarmEnable is 0x0F, the template's low four bits.
        templ->Quorv.intTemp.alarmEnable = 0x0F | 0x40;
        templ->Quorv.intTemp.alarmStatus = templateStatus;
        templ->Quorv.calibCoef[0] = 1.0f;
        templ->Quorv.reassessmentFlags = 1;
        templ->Quorv.reassessmentStart = 1;
        templ->Quorv.reassessmentStop = 3;
        templ->m_fullCount = 5;
        QVERIFY(templ->SaveLoggerFile(Path("template.qrv")));

        Cq7Lcd logger(nullptr, m_settings);
        // The 77 samples of the logger must not survive: loading a template leaves a count of 0,
        // and the template's own 5 samples are not taken either.
        logger.Quorv = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 77);
        logger.Quorv.serial.SetText(loggerSerial);
        logger.Quorv.version = 0x0403;
        logger.Quorv.versionLetter = 'c';
        logger.Quorv.intTemp.alarmEnable = 0x80;
        logger.Quorv.intTemp.alarmStatus = loggerStatus;
        logger.Quorv.calibCoef[0] = 132.5f;
        logger.LoadTemplate(Path("template.qrv"));

        QCOMPARE(logger.Quorv.serial.Text(), serial);
        QCOMPARE(logger.Quorv.deviceName.Text(), QString("Pelora"));
        QCOMPARE(logger.Quorv.description.Text(), QString("Template"));
        QCOMPARE(quint32(logger.Quorv.interval), quint32(900));
        // Version, version letter and calibration coefficients describe the logger itself, so they
        // keep the logger's values while names, description and interval come from the template.
        QCOMPARE(quint16(logger.Quorv.version), quint16(0x0403));
        QCOMPARE(logger.Quorv.versionLetter, 'c');
        QCOMPARE(logger.Quorv.intTemp.alarmEnable, quint8(0x0F));
        QTEST(quint8(logger.Quorv.intTemp.alarmStatus), "mergedStatus");
        QCOMPARE(float(logger.Quorv.calibCoef[0]), 132.5f);
        QCOMPARE(quint16(logger.Quorv.recordCount), quint16(0));
        // The template had a valid window of samples 1 to 3. It refers to a recording that the
        // logger does not have, so it must be wiped.
        QCOMPARE(LayoutBytes(logger.Quorv).mid(276, 8), QByteArray(8, '\0'));
    }

    void newConfig()
    {
        // The settings are shared by all tests of the class, so Celsius is restored, but only
        // after NewConfig has run with it switched off.
        m_settings.modeCelsius = false;
        Cq7Lcd driver(nullptr, m_settings);
        driver.NewConfig();
        m_settings.modeCelsius = true;

        // The new-logger sector, byte by byte.
        QByteArray expected(512, '\0');
        // Writes 16 bits with the low byte first. Negative values come out in two's complement:
        // -40 is stored as D8 FF.
        const auto put16 = [&](int at, int value) {
            expected[at] = char(value & 0xFF);
            expected[at + 1] = char((value >> 8) & 0xFF);
        };
        expected[0] = char(0xAA);
        expected[1] = 17;
        expected[2] = 1;
        expected[3] = 1;
        put16(6, 1);
        expected[8] = 0x06;
        expected[9] = 0x21;
        expected[11] = 0x21;
        put16(12, 60);
        SetF32LE(expected.data() + 40, 83.1447f);
        put16(66, 20216);
        put16(68, 1);
        put16(74, -40);
        put16(76, 80);
        const int levels[4] = {3200, 3000, 2000, 1800};
        // Three tables of four 16-bit entries follow one another without a gap, at 86, 94 and 102,
        // so the last entry ends at byte 109.
        for (int k = 0; k < 4; ++k) {
            put16(86 + 2 * k, levels[k]);
            put16(94 + 2 * k, 1);
            put16(102 + 2 * k, 1);
        }
        expected[118] = char(0x80);
        // Each length equals that of its text, so replace does not shift the bytes behind it and
        // the array stays at 512 bytes.
        expected.replace(164, 7, "q7LcdSu");
        expected.replace(181, 8, "00000000");
        expected.replace(198, 11, "New file...");
        put16(288, 290);
        QCOMPARE(LayoutBytes(driver.Quorv), expected);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included here, after the class.
QUORV_TEST_MAIN(TstCq7LcdFiles)
#include "tst_cq7lcdfiles.moc"
} // namespace QUORV_TEST_UNIT
