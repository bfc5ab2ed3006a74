// q7Mu files on the computer: saved data files written and read back for every sample layout,
// files that must be refused, recordings saved while the logger ran, the reassessment window,
// templates taken into a logger and the new-logger sectors of the File > New models.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/q7mu/cq7mu.h"
#include "devices/q7mu/q7mudecode.h"

#include <QDataStream>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// The value of word i of Ramp.
double RampValue(int i) { return i % 80 - 5.5; }

// words sample words: a temperature ramp, or temperature and humidity in turn.
QList<quint16> Ramp(int words)
{
    QList<quint16> ramp;
    for (int i = 0; i < words; ++i)
        ramp.append(LoggerDouble::Word14(RampValue(i)));
    return ramp;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstCq7MuFiles : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();
    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A driver holding a recording of samples as the drive read left it.
    std::unique_ptr<Cq7Mu> Recording(const QString& model, int samples)
    {
        auto driver = std::make_unique<Cq7Mu>(nullptr, m_settings);
        driver->Quorv = LoggerDouble::Q7MuRecordingSector(model, kStart, 60, quint16(samples));
        // As a read leaves them.
        driver->Quorv.pdf.graphHeight = 312;
        ComputeBatteryLevel(driver->Quorv);
        driver->m_raw = LoggerDouble::Q7MuDataFile(driver->Quorv, Ramp(driver->Quorv.recordCount));
        driver->m_fullCount = driver->Quorv.recordCount;
        driver->m_fullStart = driver->Quorv.firstSampleTime.Get();
        driver->m_fullEnd = driver->Quorv.endTime.Get();
        return driver;
    }

    // A saved file of 300 samples with the window given, read back with whole.
    std::unique_ptr<Cq7Mu> ReadWithWindow(quint16 start, quint16 stop, bool whole, quint32 flag = 1)
    {
        auto writer = Recording("q7Mu", 300);
        writer->Quorv.reassessmentEnable = flag;
        writer->Quorv.reassessmentStart = start;
        writer->Quorv.reassessmentStop = stop;
        writer->SaveLoggerFile(Path("window.qrv"));
        auto reader = std::make_unique<Cq7Mu>(nullptr, m_settings);
        reader->ReadSavedFile(Path("window.qrv"), whole);
        return reader;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void savedFileRoundTrip_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("withReadTime");
        QTest::addColumn<QString>("note");
        QTest::newRow("one channel, read time and note") << "q7Mu" << true << QString::fromUtf8("Lkw 7 – Tür offen");
        QTest::newRow("humidity, read time, empty note") << "q7MuH" << true << QString();
        QTest::newRow("V5, no read time, note") << "q7MuV5" << false << QString("made with File > New");
        QTest::newRow("one channel, no read time, empty note") << "q7" << false << QString();
    }
    void savedFileRoundTrip()
    {
        QFETCH(QString, model);
        QFETCH(bool, withReadTime);
        QFETCH(QString, note);
        auto saved = Recording(model, 500);
        saved->m_readTime = withReadTime ? QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)) : QDateTime();
        saved->m_graphNote = note;
        QVERIFY(saved->SaveLoggerFile(Path("round.qrv")));
        QCOMPARE(saved->m_savedPath, Path("round.qrv"));

        const QByteArray file = ReadBytes(Path("round.qrv"));
        const int words = saved->Quorv.recordCount;
        QCOMPARE(file.left(784), LayoutBytes(saved->Quorv));
        QCOMPARE(file.mid(784, 240), QByteArray(240, '\xFF'));
        QCOMPARE(file.mid(1024, 2 * words), saved->m_raw.mid(1024, 2 * words));
        if (note.isEmpty())
            QVERIFY(file.endsWith(QByteArray("\0\0\0\1\0", 5)));
        if (withReadTime) {
            QDataStream in(file.mid(1024 + 2 * words));
            QDateTime readTime;
            in >> readTime;
            QCOMPARE(readTime, saved->m_readTime);
        }

        Cq7Mu read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("round.qrv"), false));
        QCOMPARE(LayoutBytes(read.Quorv), LayoutBytes(saved->Quorv));
        QCOMPARE(read.m_raw, file);
        QCOMPARE(read.m_readTime, saved->m_readTime);
        QCOMPARE(read.m_graphNote, note);

        LoggerRecord original;
        LoggerRecord reopened;
        saved->FillRecord(original);
        saved->DecodeData(original, false);
        read.FillRecord(reopened);
        read.DecodeData(reopened, false);
        QCOMPARE(reopened.m_values, original.m_values);
        QCOMPARE(reopened.m_times, original.m_times);
        QCOMPARE(original.m_times[0].size(), 500);
    }

    // 500 one-channel samples take 1024 + 1000 bytes before the trailer.
    void savedLength()
    {
        auto saved = Recording("q7Mu", 500);
        saved->m_readTime = QDateTime();
        saved->m_graphNote.clear();
        QVERIFY(saved->SaveLoggerFile(Path("length.qrv")));
        QCOMPARE(ReadBytes(Path("length.qrv")).size(), 1024 + 1000 + 5);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = [this] {
            auto saved = Recording("q7Mu", 100);
            saved->m_readTime = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
            saved->m_graphNote = "note";
            saved->SaveLoggerFile(Path("good.qrv"));
            return ReadBytes(Path("good.qrv"));
        }();
        QTest::newRow("shorter than the sector") << good.left(783);
        // A file cut inside its records is read as damaged (tst_damagedrecording).
        QTest::newRow("trailer cut") << good.left(good.size() - 3);
        QTest::newRow("trailer garbled") << good.left(1224) + QByteArray("\x12\x34\x56", 3);
        QTest::newRow("empty") << QByteArray();
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        WriteBytes(Path("bad.qrv"), bytes);
        auto driver = Recording("q7Mu", 3);
        const QByteArray sectorBefore = LayoutBytes(driver->Quorv);
        const QByteArray rawBefore = driver->m_raw;
        QVERIFY(!driver->ReadSavedFile(Path("bad.qrv"), false));
        QCOMPARE(LayoutBytes(driver->Quorv), sectorBefore);
        QCOMPARE(driver->m_raw, rawBefore);
        QVERIFY(!driver->ReadSavedFile(Path("missing.qrv"), false));
    }

    // A logger's data file copied while it recorded: its count is stale, its words are counted up
    // to erased memory and its figures recomputed on decoding. Where an earlier recording's words
    // fill the memory after them, nothing tells where its samples end: the count stays, as the
    // drive read takes it.
    void recordingSavedWhileRunning_data()
    {
        QTest::addColumn<quint8>("modes");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<bool>("earlierAfter");
        QTest::addColumn<int>("expected");
        QTest::newRow("recording, count 2") << quint8(0x01) << quint16(2) << false << 40;
        QTest::newRow("stopped keeping its end, count 3") << quint8(0x40) << quint16(3) << false << 40;
        QTest::newRow("recording, count 4") << quint8(0x01) << quint16(4) << false << 4;
        QTest::newRow("armed, count 2") << quint8(0x20) << quint16(2) << false << 2;
        QTest::newRow("recording, count 2, an earlier recording to the memory's end")
            << quint8(0x01) << quint16(2) << true << 2;
    }
    void recordingSavedWhileRunning()
    {
        QFETCH(quint8, modes);
        QFETCH(quint16, count);
        QFETCH(bool, earlierAfter);
        QFETCH(int, expected);
        Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 60, count);
        sector.status[0] = modes;
        sector.intTemp.maxValue = 1234;
        sector.version = 0x0501;
        QByteArray file = LoggerDouble::Q7MuDataFile(sector, QList<quint16>(40, LoggerDouble::Word14(7.5)),
                                                     sector.DataFileSize());
        if (earlierAfter)
            file.replace(1024 + 80, file.size() - 1024 - 80, QByteArray(file.size() - 1024 - 80, char(0x02)));
        WriteBytes(Path("RUN.QRV"), file);
        Cq7Mu read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("RUN.QRV"), false));
        QCOMPARE(int(read.Quorv.recordCount), expected);
        QCOMPARE(int(read.m_fullCount), expected);
        // A stale count's figures are recomputed whatever it counts.
        QCOMPARE(read.m_reassessNeeded, count <= 3 && (modes & 0x41) != 0);
        LoggerRecord record;
        read.FillRecord(record);
        read.DecodeData(record, false);
        QCOMPARE(record.m_values[0].size(), expected);
        if (expected != count)
            QCOMPARE(qint16(read.Quorv.intTemp.maxValue), qint16(750));
    }

    // The program's own file of a logger that was still recording: the recount stops where its
    // samples stop, the read time and the note after them are no samples.
    void savedWhileRecordingReopensWithItsSamples_data()
    {
        QTest::addColumn<quint8>("modes");
        QTest::addColumn<bool>("withReadTime");
        QTest::addColumn<QString>("note");
        QTest::newRow("recording, read time and note") << quint8(0x01) << true << QString("Lkw 7");
        QTest::newRow("recording, read time, empty note") << quint8(0x01) << true << QString();
        QTest::newRow("keeping its end, no read time, note") << quint8(0x40) << false << QString("Lkw 7");
    }
    void savedWhileRecordingReopensWithItsSamples()
    {
        QFETCH(quint8, modes);
        QFETCH(bool, withReadTime);
        QFETCH(QString, note);
        auto saved = Recording("q7Mu", 2);
        saved->Quorv.status[0] = modes;
        saved->m_readTime = withReadTime ? QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)) : QDateTime();
        saved->m_graphNote = note;
        QVERIFY(saved->SaveLoggerFile(Path("running.qrv")));

        Cq7Mu read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("running.qrv"), false));
        QCOMPARE(int(read.Quorv.recordCount), 2);
        QCOMPARE(read.m_readTime, saved->m_readTime);
        QCOMPARE(read.m_graphNote, note);
        LoggerRecord record;
        read.FillRecord(record);
        read.DecodeData(record, false);
        QCOMPARE(record.m_values[0], (QList<double>{RampValue(0), RampValue(1)}));
        QCOMPARE(record.m_stats[LoggerRecord::StatMax], RampValue(1));
        QCOMPARE(record.m_stats[LoggerRecord::StatMin], RampValue(0));
    }

    // A one-channel logger's second block after a reassessment: minimum 10000, average and
    // maximum 0, as the logger keeps them.
    void reassessedOneChannelFileKeepsSecondBlockAtZero()
    {
        auto saved = Recording("q7Mu", 10);
        LoggerRecord record;
        saved->FillRecord(record);
        saved->DecodeData(record, false);
        saved->Reassess(record);
        QVERIFY(saved->SaveLoggerFile(Path("reassessed.qrv")));
        QCOMPARE(ReadBytes(Path("reassessed.qrv")).mid(158, 6), QByteArray("\x10\x27\0\0\0\0", 6));
    }

    // Older firmware kept no figures of its own: they are recomputed.
    void oldFirmwareWithoutFigures()
    {
        auto saved = Recording("q7Mu", 10);
        saved->Quorv.intTemp.maxValue = 0;
        saved->Quorv.version = 0x0401;
        saved->SaveLoggerFile(Path("old.qrv"));
        Cq7Mu read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("old.qrv"), false));
        QVERIFY(read.m_reassessNeeded);
        saved->Quorv.version = 0x0402;
        saved->SaveLoggerFile(Path("new.qrv"));
        QVERIFY(read.ReadSavedFile(Path("new.qrv"), false));
        QVERIFY(!read.m_reassessNeeded);
    }

    void readingCorrections()
    {
        auto saved = Recording("q7Mu", 5);
        saved->Quorv.serial.SetText("LS123456");
        saved->Quorv.deviceName.bytes[0] = 0xFF;
        saved->Quorv.description.bytes[0] = 0xFF;
        saved->Quorv.pdf.graphHeight = 0;
        saved->Quorv.battery = 290;
        saved->Quorv.batteryResistance = 595;
        saved->Quorv.batteryLevel = 0;
        saved->SaveLoggerFile(Path("fix.qrv"));
        Cq7Mu read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("fix.qrv"), false));
        QCOMPARE(read.Quorv.serial.Text(), QString("1M123456"));
        QCOMPARE(read.Quorv.deviceName.Text(), QString());
        QCOMPARE(read.Quorv.description.Text(), QString());
        QCOMPARE(quint16(read.Quorv.pdf.graphHeight), quint16(312));
        QCOMPARE(quint16(read.Quorv.batteryLevel), quint16(90));
    }

    void window_data()
    {
        QTest::addColumn<quint16>("start");
        QTest::addColumn<quint16>("stop");
        QTest::addColumn<quint32>("flag");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("first"); // first sample shown, -1: the window is cleared
        QTest::addColumn<int>("count");
        QTest::newRow("window 100-199") << quint16(100) << quint16(199) << quint32(1) << false << 100 << 100;
        QTest::newRow("the whole recording with the action on") << quint16(100) << quint16(199) << quint32(1) << true << 0 << 300;
        QTest::newRow("flag of all ones") << quint16(100) << quint16(199) << quint32(0xFFFFFFFF) << false << 0 << 300;
        QTest::newRow("flag 2") << quint16(100) << quint16(199) << quint32(2) << false << 0 << 300;
        QTest::newRow("start not below the stop") << quint16(199) << quint16(199) << quint32(1) << false << -1 << 300;
        QTest::newRow("erased start") << quint16(0xFFFF) << quint16(199) << quint32(1) << false << -1 << 300;
        QTest::newRow("stop 0") << quint16(10) << quint16(0) << quint32(1) << false << -1 << 300;
        QTest::newRow("stop past the recording") << quint16(100) << quint16(300) << quint32(1) << false << -1 << 300;
    }
    void window()
    {
        QFETCH(quint16, start);
        QFETCH(quint16, stop);
        QFETCH(quint32, flag);
        QFETCH(bool, whole);
        QFETCH(int, first);
        QFETCH(int, count);
        auto read = ReadWithWindow(start, stop, whole, flag);
        LoggerRecord record;
        read->FillRecord(record);
        read->DecodeData(record, whole);
        QCOMPARE(record.m_values[0].size(), count);
        QCOMPARE(record.m_values[0].first(), RampValue(qMax(first, 0)));
        if (first < 0)
            QCOMPARE(read->Quorv.reassessmentStart.Get(), quint16(0));
        QCOMPARE(read->Quorv.firstSampleTime.Get(), whole || first < 0 ? kStart : kStart.addSecs(60 * first));
    }

    // A file saved while the window was on holds the whole recording.
    void windowNeverShortensTheStoredSamples()
    {
        auto windowed = ReadWithWindow(100, 199, false);
        QCOMPARE(int(windowed->Quorv.recordCount), 100);
        QVERIFY(windowed->SaveLoggerFile(Path("again.qrv")));
        Cq7Mu read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("again.qrv"), true));
        QCOMPARE(int(read.Quorv.recordCount), 300);
        QCOMPARE(read.Quorv.firstSampleTime.Get(), kStart);
        QVERIFY(read.Quorv.WindowOn());
    }

    void loadTemplate_data()
    {
        QTest::addColumn<QString>("loggerSerial");
        QTest::addColumn<QString>("expectedSerial");
        QTest::newRow("a logger keeps its serial") << "1M9A123456" << "1M9A123456";
        QTest::newRow("a new file takes the template's") << "00000000" << "TEMPLATE01";
    }
    void loadTemplate()
    {
        QFETCH(QString, loggerSerial);
        QFETCH(QString, expectedSerial);
        auto templ = Recording("q7MuH", 20);
        templ->Quorv.serial.SetText("TEMPLATE01");
        templ->Quorv.interval = 300;
        templ->Quorv.intHum.alarm[LevelH] = 7000;
        templ->Quorv.intTemp.alarmStatus = 0xFF;
        templ->Quorv.intTemp.alarmEnable = 0xFF;
        templ->Quorv.version = 0x0999;
        templ->Quorv.reassessmentEnable = 1;
        templ->Quorv.reassessmentStart = 2;
        templ->Quorv.reassessmentStop = 5;
        SetBit(templ->Quorv.status[3], Q7MuBit::FromTemplate, true);
        for (F32LE& c : templ->Quorv.calibCoef)
            c = 9.0f;
        QVERIFY(templ->SaveLoggerFile(Path("template.qrv")));

        Cq7Mu logger(nullptr, m_settings);
        logger.Quorv = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 60, 0);
        logger.Quorv.serial.SetText(loggerSerial);
        logger.Quorv.version = 0x0501;
        logger.Quorv.versionLetter = 'C';
        logger.Quorv.intTemp.alarmStatus = 0xB0;
        logger.Quorv.intTemp.alarmEnable = 0x40;
        logger.Quorv.intHum.alarmStatus = 0x80;
        for (F32LE& c : logger.Quorv.calibCoef)
            c = 1.5f;
        logger.Quorv.humCalibCoef[0] = 2.5f;
        logger.Quorv.humCalibCoef[1] = 0.5f;
        logger.Quorv.humCalibCoef[2] = 7.0f;
        logger.LoadTemplate(Path("template.qrv"));

        const Q7MuConfig& s = logger.Quorv;
        QCOMPARE(s.serial.Text(), expectedSerial);
        QCOMPARE(quint16(s.version), quint16(0x0501));
        QCOMPARE(s.versionLetter, 'C');
        QCOMPARE(s.deviceName.Text(), QString("q7MuH"));
        QCOMPARE(quint32(s.interval), quint32(300));
        QCOMPARE(qint16(s.intHum.alarm[LevelH]), qint16(7000));
        QCOMPARE(s.intTemp.alarmStatus, quint8(0xB0 | 0x4F));
        QCOMPARE(s.intTemp.alarmEnable, quint8(0x40 | 0xBF));
        QCOMPARE(s.intHum.alarmStatus, quint8(0x80));
        QCOMPARE(s.calibCoef[6].Get(), 1.5f);
        QCOMPARE(s.humCalibCoef[0].Get(), 2.5f);
        QCOMPARE(s.humCalibCoef[1].Get(), 0.5f);
        QCOMPARE(s.humCalibCoef[2].Get(), 0.0f); // the template's
        QCOMPARE(quint16(s.recordCount), quint16(0));
        QVERIFY(!s.WindowOn());
        QCOMPARE(quint16(s.reassessmentStop), quint16(0));
        QVERIFY(!TestBit(s.status[3], Q7MuBit::FromTemplate));
    }

    void newConfig_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint16>("version");
        QTest::addColumn<quint16>("tripMax");
        QTest::addColumn<quint8>("layout");
        QTest::addColumn<quint16>("capacity");
        QTest::newRow("q7") << "q7" << "q7" << quint16(0x0101) << quint16(1) << quint8(0x21) << quint16(12792);
        QTest::newRow("q7Mu") << "q7Mu" << "q7Mu" << quint16(0x0101) << quint16(0xFFFF) << quint8(0x21) << quint16(12792);
        QTest::newRow("q7MuH") << "q7MuH" << "q7MuH" << quint16(0x0101) << quint16(0xFFFF) << quint8(0x24)
                               << quint16(12792);
        QTest::newRow("q7MuV5") << "q7MuV5" << "q7Mu" << quint16(0x0501) << quint16(0xFFFF) << quint8(0x21)
                                << quint16(45568);
        // The "H" test looks at the name before "V5" is removed.
        QTest::newRow("q7MuHV5") << "q7MuHV5" << "q7MuH" << quint16(0x0501) << quint16(0xFFFF) << quint8(0x21)
                                 << quint16(45568);
    }
    void newConfig()
    {
        QFETCH(QString, model);
        AppSettings settings = m_settings;
        settings.modeCelsius = false;
        Cq7Mu driver(nullptr, settings);
        driver.NewConfig(model);
        const Q7MuConfig& s = driver.Quorv;
        QCOMPARE(s.marker, quint8(0xAA));
        QCOMPARE(s.type, quint8(16));
        QTEST(s.deviceName.Text(), "name");
        QTEST(quint16(s.version), "version");
        QTEST(quint16(s.tripMax), "tripMax");
        QTEST(s.status[3], "layout");
        QTEST(quint16(s.capacity), "capacity");
        QCOMPARE(s.versionLetter, 'A');
        QCOMPARE(s.status[0], quint8(0x06));
        QCOMPARE(s.status[1], quint8(0x01)); // Fahrenheit
        QCOMPARE(quint32(s.interval), quint32(60));
        QCOMPARE(s.activationEnergy.Get(), float(m_settings.mktActivationEvergy));
        QCOMPARE(s.serial.Text(), QString("00000000"));
        QCOMPARE(s.description.Text(), QString("New file..."));
        QVERIFY(s.password.IsEmpty());
        QCOMPARE(quint16(s.battery), quint16(290));
        QCOMPARE(quint16(s.intTemp.head), quint16(1));
        QCOMPARE(qint16(s.intTemp.rangeLow), qint16(-40));
        QCOMPARE(qint16(s.intTemp.rangeHigh), qint16(80));
        QCOMPARE(qint16(s.intTemp.alarm[LevelEH]), qint16(3200));
        QCOMPARE(qint16(s.intTemp.alarm[LevelEL]), qint16(1800));
        QCOMPARE(quint16(s.intHum.head), quint16(0));
        QCOMPARE(qint16(s.intHum.rangeHigh), qint16(100));
        QCOMPARE(qint16(s.intHum.alarm[LevelEH]), qint16(9000));
        QCOMPARE(qint16(s.intHum.alarm[LevelEL]), qint16(1000));
        QCOMPARE(quint16(s.intHum.alarmTotal[LevelL]), quint16(1));
        QCOMPARE(s.intTemp.alarmEnable, quint8(0x80));
        QCOMPARE(s.intHum.alarmEnable, quint8(0x80));
        QCOMPARE(quint16(s.recordCount), quint16(0));

        // A new file shows no samples and saves and reopens as its own template.
        LoggerRecord record;
        driver.FillRecord(record);
        driver.DecodeData(record, false);
        QVERIFY(record.m_values[0].isEmpty());
        QVERIFY(driver.SaveLoggerFile(Path("new.qrv")));
        Cq7Mu read(nullptr, m_settings);
        QVERIFY(read.ReadSavedFile(Path("new.qrv"), false));
        // Reading fills in the graph height and the battery level.
        Q7MuConfig expected = s;
        expected.pdf.graphHeight = 312;
        ComputeBatteryLevel(expected);
        QCOMPARE(LayoutBytes(read.Quorv), LayoutBytes(expected));
    }
};

QUORV_TEST_MAIN(TstCq7MuFiles)
#include "tst_cq7mufiles.moc"
} // namespace QUORV_TEST_UNIT
