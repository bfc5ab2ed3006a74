// What a saved data file of a recording holds, for every family: the configuration sector and
// the samples as the logger held them, whatever the Configure tab changed in the driver's
// configuration meanwhile; a template taken into the configuration leaves the recording alone;
// a record that holds no recording is saved as edited; what recover mode counts reaches the file.
#include "testenv.h"

#include "familyrows.h"
#include "loggerdouble.h"

#include "devices/driverdispatch.h"

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 3, 2), QTime(6, 0));
constexpr int kSamples = 12;

QList<quint16> Words(int count, quint16 (*word)(double))
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << word(4.0 + 0.5 * i);
    return words;
}

// What the Configure tab writes into the configuration as the user edits it: an alarm level,
// the description, a start mode, start and stop times of now, calibration dates.
template <class Sector>
void EditAsTheConfigureTab(Sector& sector)
{
    sector.intTemp.alarm[LevelEH] = 8000;
    sector.DescriptionText().SetText("Edited, never sent");
    sector.status[0] = quint8(sector.status[0] ^ 0x02);
    sector.startTime.Set(QDateTime::currentDateTime());
    sector.stopTime.Set(QDateTime::currentDateTime().addDays(1));
    sector.calDate.Set(QDate(2000, 1, 1));
    sector.calDue.Set(QDate(2000, 1, 1));
}

// The driver as the program holds a connected logger: found, read, filled and decoded.
template <class Driver>
std::unique_ptr<Driver> Download(const AppSettings& settings, LoggerRecord* record)
{
    auto driver = std::make_unique<Driver>(nullptr, settings);
    if (!driver->FindDrive() || !driver->ReadDriveFile(driver->m_dataPath))
        return nullptr;
    driver->FillRecord(*record);
    driver->DecodeData(*record, false);
    return driver;
}

// check(driver, recording) on the driver of a logger of the family that recorded kSamples.
template <class Check>
void WithDownloaded(quint16 type, const AppSettings& settings, Check check)
{
    const LoggerDouble::Recording file = LoggerDouble::RecordingOf(type, kStart, kSamples);
    LoggerDouble logger(file.label);
    logger.WriteDataFile(file.file);
    DispatchType(type, [&](auto tag) {
        LoggerRecord record;
        auto driver = Download<typename decltype(tag)::Type>(settings, &record);
        QVERIFY(driver);
        check(*driver, file);
    });
}

QString SavedPath(const QString& name) { return QuorvTest::HomeDir() + "/" + name; }

} // namespace

class TstSavedRecording : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();

private slots:
    void init() { qunsetenv("QUORV_DRIVES"); }

    void savedFileHoldsTheLoggerFile_data() { AddFamilyRows(); }
    void savedFileHoldsTheLoggerFile();
    void reopenedAndSavedAgainIsTheSameFile_data() { AddFamilyRows(); }
    void reopenedAndSavedAgainIsTheSameFile();
    void templateLeavesTheRecordingAlone_data() { AddFamilyRows(); }
    void templateLeavesTheRecordingAlone();
    void newFileIsSavedAsEdited();
    void countFromMemoryReachesTheFile();
    void fullDiskKeepsTheOldFile();
    void readTimeNamingNoZoneIsSavedReadable_data() { AddFamilyRows(); }
    void readTimeNamingNoZoneIsSavedReadable();
    void erasedBytesAreNoTrailer_data() { AddFamilyRows(); }
    void erasedBytesAreNoTrailer();
};

// The Configure tab's edits are the next configuration's, not the recording's.
void TstSavedRecording::savedFileHoldsTheLoggerFile()
{
    QFETCH(quint16, type);
    WithDownloaded(type, m_settings, [](auto& driver, const LoggerDouble::Recording& file) {
        EditAsTheConfigureTab(driver.Quorv);
        QVERIFY(driver.SaveLoggerFile(SavedPath("saved.qrv")));
        const QByteArray saved = QuorvTest::ReadTestFile(SavedPath("saved.qrv"));
        QCOMPARE(saved.left(file.recordingBytes), file.file.left(file.recordingBytes));
        // The configuration keeps the edits for the next configuration.
        QCOMPARE(driver.Quorv.DescriptionText().Text(), QString("Edited, never sent"));
    });
}

// A saved recording opened, edited on the Configure tab and saved again: the same bytes, the
// read time and the note of the first save included.
void TstSavedRecording::reopenedAndSavedAgainIsTheSameFile()
{
    QFETCH(quint16, type);
    WithDownloaded(type, m_settings, [&](auto& downloaded, const LoggerDouble::Recording&) {
        downloaded.m_graphNote = "Door opened at 10:15";
        QVERIFY(downloaded.SaveLoggerFile(SavedPath("first.qrv")));
        using Driver = std::decay_t<decltype(downloaded)>;
        Driver opened(nullptr, m_settings);
        QVERIFY(opened.ReadSavedFile(SavedPath("first.qrv"), false));
        EditAsTheConfigureTab(opened.Quorv);
        QVERIFY(opened.SaveLoggerFile(SavedPath("second.qrv")));
        QCOMPARE(QuorvTest::ReadTestFile(SavedPath("second.qrv")), QuorvTest::ReadTestFile(SavedPath("first.qrv")));
    });
}

// A template loaded for the next configuration changes the configuration only.
void TstSavedRecording::templateLeavesTheRecordingAlone()
{
    QFETCH(quint16, type);
    WithDownloaded(type, m_settings, [&](auto& driver, const LoggerDouble::Recording& file) {
        using Driver = std::decay_t<decltype(driver)>;
        Driver other(nullptr, m_settings);
        other.Quorv = driver.Quorv;
        other.Quorv.intTemp.alarm[LevelEH] = 1234;
        other.Quorv.DescriptionText().SetText("Template");
        QVERIFY(other.SaveLoggerFile(SavedPath("template.qrv")));
        const QString note = driver.m_graphNote;

        driver.LoadTemplate(SavedPath("template.qrv"));
        QCOMPARE(qint16(driver.Quorv.intTemp.alarm[LevelEH]), qint16(1234));
        QVERIFY(driver.SaveLoggerFile(SavedPath("saved.qrv")));
        const QByteArray saved = QuorvTest::ReadTestFile(SavedPath("saved.qrv"));
        QCOMPARE(saved.left(file.recordingBytes), file.file.left(file.recordingBytes));
        QCOMPARE(driver.m_graphNote, note);
    });
}

// File > New: nothing recorded, so the file is the configuration as edited.
void TstSavedRecording::newFileIsSavedAsEdited()
{
    Cq7Lcd driver(nullptr, m_settings);
    driver.NewConfig();
    EditAsTheConfigureTab(driver.Quorv);
    QVERIFY(driver.SaveLoggerFile(SavedPath("new.qrv")));
    Cq7Lcd opened(nullptr, m_settings);
    QVERIFY(opened.ReadSavedFile(SavedPath("new.qrv"), false));
    QCOMPARE(opened.Quorv.description.Text(), QString("Edited, never sent"));
    QCOMPARE(qint16(opened.Quorv.intTemp.alarm[LevelEH]), qint16(8000));
}

// Recover mode's count from the memory is part of the recording from then on.
void TstSavedRecording::countFromMemoryReachesTheFile()
{
    LoggerDouble logger("q7Lcd");
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 300, 0);
    logger.WriteDataFile(LoggerDouble::DataFile(sector, Words(7, LoggerDouble::Word14)));
    LoggerRecord record;
    std::unique_ptr<Cq7Lcd> driver = Download<Cq7Lcd>(m_settings, &record);
    QVERIFY(driver);
    QCOMPARE(driver->CountSamples(), 7);
    QVERIFY(driver->SaveLoggerFile(SavedPath("recovered.qrv")));
    Cq7Lcd opened(nullptr, m_settings);
    QVERIFY(opened.ReadSavedFile(SavedPath("recovered.qrv"), false));
    QCOMPARE(int(opened.Quorv.recordCount), 7);
}

// A save that meets a full disk leaves the file it would replace whole and says why.
void TstSavedRecording::fullDiskKeepsTheOldFile()
{
    WithDownloaded(DeviceTypeQ7Lcd, m_settings, [](auto& driver, const LoggerDouble::Recording&) {
        QuorvTest::FullDisk disk("saved.qrv");
        if (!disk.IsMounted())
            QSKIP("needs the right to mount a small file system");
        QVERIFY(!driver.SaveLoggerFile(disk.FilePath()));
        QCOMPARE(driver.m_fileError, QString("No space left on device"));
        QVERIFY(disk.OldFileKept());
    });
}

// A saved file whose read time carries the time-spec byte 0xFF (no zone named) opens; saved again,
// it opens again with the same local read time.
void TstSavedRecording::readTimeNamingNoZoneIsSavedReadable()
{
    QFETCH(quint16, type);
    WithDownloaded(type, m_settings, [&](auto& downloaded, const LoggerDouble::Recording& file) {
        QVERIFY(downloaded.SaveLoggerFile(SavedPath("first.qrv")));
        QByteArray bytes = QuorvTest::ReadTestFile(SavedPath("first.qrv"));
        // The read time follows the samples: its day (8 bytes), milliseconds (4), then its zone byte.
        bytes[file.recordingBytes + 12] = char(0xFF);
        QuorvTest::WriteTestFile(SavedPath("first.qrv"), bytes);

        using Driver = std::decay_t<decltype(downloaded)>;
        Driver opened(nullptr, m_settings);
        QVERIFY(opened.ReadSavedFile(SavedPath("first.qrv"), false));
        QVERIFY(opened.SaveLoggerFile(SavedPath("second.qrv")));
        Driver again(nullptr, m_settings);
        QVERIFY2(again.ReadSavedFile(SavedPath("second.qrv"), false), qPrintable(again.m_readFault));
        const QDateTime read = downloaded.m_readTime;
        QCOMPARE(again.m_readTime.date(), read.date());
        QCOMPARE(again.m_readTime.time(), read.time());
    });
}

// A logger's data file opened as a file, cut to its counted samples and as many erased bytes as
// the shortest trailer takes when read as a null note (and, for the q7LcdMu, an annotation count
// of -1): erased bytes are no trailer the program writes, so what follows the samples is the
// logger's memory, which Recover may count on.
void TstSavedRecording::erasedBytesAreNoTrailer()
{
    QFETCH(quint16, type);
    const LoggerDouble::Recording file = LoggerDouble::RecordingOf(type, kStart, kSamples);
    const qsizetype erased = type == DeviceTypeQ7LcdMu ? 8 : 4;
    QVERIFY(file.file.mid(file.recordingBytes, erased) == QByteArray(erased, char(0xFF)));
    QuorvTest::WriteTestFile(SavedPath("memory.qrv"), file.file.left(file.recordingBytes + erased));
    DispatchType(type, [&](auto tag) {
        typename decltype(tag)::Type opened(nullptr, m_settings);
        QVERIFY2(opened.ReadSavedFile(SavedPath("memory.qrv"), false), qPrintable(opened.m_readFault));
        QCOMPARE(opened.m_countBeforeTrailer, -1);
        QCOMPARE(int(opened.Quorv.RecordCount()), kSamples);
    });
}

QUORV_TEST_MAIN(TstSavedRecording)
#include "tst_savedrecording.moc"
} // namespace QUORV_TEST_UNIT
