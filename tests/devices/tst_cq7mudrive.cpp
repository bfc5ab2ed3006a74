// q7Mu on its drive, with the logger double: finding the drive by its labels, reading the data
// file and what the read corrects, writing a configuration over both memory sizes, command
// lines and replies with and without humidity, the clock check and the read-back verification;
// the sector edits of calibration, recover mode and the bench.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/drivecommon.h"
#include "devices/q7mu/cq7mu.h"

#include <QTimeZone>

#include <cmath>

namespace QUORV_TEST_UNIT {

namespace {

// Fixed start of the simulated recordings. Expected end times are worked out from it, so they
// don't depend on the day the test runs.
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// Truncates first, so nothing of a longer earlier file stays behind. QVERIFY returns only from
// this helper: when the open fails the test is marked failed, but the caller runs on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Fills in the data path alone, which is all the command tests give the Send methods to find the
// drive's command file. The other fields keep their defaults.
LoggerRecord RecordAt(const QString& dataPath)
{
    LoggerRecord record;
    record.m_dataPath = dataPath;
    return record;
}

} // namespace

// One settings object serves the drivers of all the slots, so a slot that alters it has to put it
// back before the next one runs.
class TstCq7MuDrive : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();

    QString LocalPdf() const { return QuorvTest::HomeDir() + "/temp.pdf"; }

    // A configured logger: sector written, PDF copied, clock set and answered during the wait.
    struct Configured
    {
        // Declared before the driver on purpose of order: members are destroyed in reverse, so the
        // driver goes first and the drive it points to outlives it.
        std::unique_ptr<LoggerDouble> logger;
        std::unique_ptr<Cq7Mu> driver;
    };
    // Builds the state a finished configuration leaves, for verification() to disturb. The double
    // has to be answering before the clock command is sent, and the driver needs its data path and
    // sector before anything is written.
    Configured Configure(const QString& model = "q7MuH")
    {
        Configured c{std::make_unique<LoggerDouble>("q7Mu"), std::make_unique<Cq7Mu>(nullptr, m_settings)};
        const Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector(model, kStart, 60, 0);
        c.logger->WriteDataFile(LoggerDouble::Q7MuDataFile(sector, {}));
        c.logger->SetHumidity(45.6);
        c.logger->StartAnswering();
        c.driver->m_dataPath = c.logger->DataPath();
        c.driver->Quorv = sector;
        // The driver's sector now differs from the file on the drive, which still starts at
        // kStart. Only a real write by WriteConfig can make the two agree.
        c.driver->Quorv.startTime.Set(QDateTime(QDate(2026, 5, 1), QTime(8, 30)));
        WriteBytes(LocalPdf(), "%PDF-1.3 configured report\n%%EOF\n");
        const LoggerRecord record = RecordAt(c.driver->m_dataPath);
        // The clock command goes out first, so the double can answer it while the caller waits. A
        // step that fails here shows up in verification(), whose undisturbed row has to pass.
        c.driver->SendSetClock(record);
        c.driver->CopyPdf(LocalPdf(), c.driver->m_dataPath);
        c.driver->WriteConfig(c.driver->m_dataPath);
        return c;
    }

private slots:
    // Qt Test calls this before each data row as well as each plain test, so no row starts with a
    // drive list left in the environment.
    void init() { qunsetenv("QUORV_DRIVES"); }

    // Label and file name must fit together: the q7 and Pelora labels go with .QRV, the vs4 labels
    // with .JRV. The rows expecting false each break one part of that match.
    void findDrive_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        for (const char* label : {"q7Mu", "PeloraMu", "q7HT", "PeloraHT"})
            QTest::addRow("%s", label) << label << "LOGGER.QRV" << true;
        // Both spellings of the first letter are accepted here, but that is no general tolerance
        // of case: "Q7MU" below must not be found.
        for (const char* label : {"vs4Mu", "Vs4Mu", "vs4HT", "Vs4HT"})
            QTest::addRow("%s", label) << label << "V0001.JRV" << true;
        QTest::newRow("label in another case") << "Q7MU" << "LOGGER.QRV" << false;
        QTest::newRow("another family's label") << "q7Lcd" << "LOGGER.QRV" << false;
        QTest::newRow("lower-case extension") << "q7Mu" << "logger.qrv" << false;
        QTest::newRow("the other brand's extension") << "q7Mu" << "LOGGER.JRV" << false;
        QTest::newRow("a Vs4 drive with a .QRV") << "Vs4Mu" << "LOGGER.QRV" << false;
    }
    void findDrive()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(bool, found);
        LoggerDouble logger(label);
        // The sector is all zeros in each row, so the outcome can depend only on the label and the
        // file name, not on what the file holds.
        logger.WriteDataFile(QByteArray(784, '\0'), name);
        Cq7Mu driver(nullptr, m_settings);
        // A marker value: a search that finds nothing must leave the path as it was, not clear it.
        driver.m_dataPath = "unchanged";
        QCOMPARE(driver.FindDrive(), found);
        QCOMPARE(driver.m_dataPath, found ? logger.DataPath() : QString("unchanged"));
    }

    // The drive made first holds B.QRV and the second A.QRV. Choosing by file name would give the
    // second, so passing shows that the order of the drives decides.
    void findDriveTakesTheFirstDrive()
    {
        LoggerDouble first("q7HT");
        LoggerDouble second("q7Mu");
        first.WriteDataFile(QByteArray(784, '\0'), "B.QRV");
        second.WriteDataFile(QByteArray(784, '\0'), "A.QRV");
        Cq7Mu driver(nullptr, m_settings);
        QVERIFY(driver.FindDrive());
        QCOMPARE(driver.m_dataPath, first.DataPath());
    }

    // The sector is given values the read has to correct, followed by six data words. Each check
    // below covers one correction, then the two failing reads must leave all of it alone.
    void readDriveFile()
    {
        LoggerDouble logger("q7Mu");
        Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector("q7MuH", kStart, 60, 3);
        sector.serial.SetText("LS123456");
        sector.reassessmentEnable = 1;
        sector.reassessmentStart = 1;
        sector.reassessmentStop = 2;
        sector.battery = 290;
        sector.batteryResistance = 595;
        // All bits set stands for an end time never written, which makes the read work one out
        // from the samples.
        sector.endTime.bytes.fill(0xFF);
        logger.WriteDataFile(LoggerDouble::Q7MuDataFile(sector, {1, 2, 3, 4, 5, 6}));
        Cq7Mu driver(nullptr, m_settings);
        QVERIFY(driver.ReadDriveFile(logger.DataPath()));
        QCOMPARE(driver.m_raw.size(), LoggerDouble::DataFileSize);
        QCOMPARE(quint16(driver.Quorv.recordCount), quint16(6));
        // The leading "LS" becomes "1M" and the digits stay, so a serial read from the drive is
        // not byte for byte the one in the file.
        QCOMPARE(driver.Quorv.serial.Text(), QString("1M123456"));
        QCOMPARE(LayoutBytes(driver.Quorv).mid(756, 8), QByteArray(8, '\0'));
        QCOMPARE(quint16(driver.Quorv.batteryLevel), quint16(90));
        // Six words at two words a record are three samples. The last lies two intervals after the
        // first, so the end is 2 x 60 = 120 s after the start, not 180.
        QCOMPARE(driver.Quorv.endTime.Get(), kStart.addSecs(120));
        QVERIFY(qAbs(driver.m_readTime.secsTo(QDateTime::currentDateTime())) < 5);

        // A file shorter than the sector, or none, changes nothing.
        const QByteArray rawBefore = driver.m_raw;
        // One byte short of the 784-byte sector, the closest size that must be refused. The 0x01
        // filling would show in the comparisons below if any of it were taken over.
        logger.WriteDataFile(QByteArray(783, '\x01'));
        QVERIFY(!driver.ReadDriveFile(logger.DataPath()));
        QVERIFY(!driver.ReadDriveFile(logger.FilePath("NONE.QRV")));
        QCOMPARE(driver.m_raw, rawBefore);
        QCOMPARE(quint16(driver.Quorv.recordCount), quint16(6));
    }

    // A q7MuH (two words a record) counting a record it had begun to write, read from its drive
    // while recording or opened once stopped: a begun record is no sample. The count shown, the count its copy keeps and the
    // count the copy reopens with are the same, in whole records.
    void begunRecordIsNoSample_data()
    {
        // The count is in words and the expected result in whole records: one word gives 0
        // records, five words give 5 / 2 = 2, and the odd word is dropped.
        QTest::addColumn<bool>("drive");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<int>("records");
        for (const bool drive : {true, false}) {
            const char* road = drive ? "drive" : "opened";
            QTest::addRow("%s, one word", road) << drive << quint16(1) << 0;
            QTest::addRow("%s, five words", road) << drive << quint16(5) << 2;
        }
    }
    void begunRecordIsNoSample()
    {
        QFETCH(bool, drive);
        QFETCH(quint16, count);
        QFETCH(int, records);
        Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector("q7MuH", kStart, 60, 1);
        sector.recordCount = count;
        // Opened while recording, a logger's memory is counted anew (a stale count); its copy, not.
        if (drive)
            sector.status[0] |= 1 << Q7MuBit::Recording;
        // Three whole records are in memory in every row, more than the count covers. The expected
        // 0 or 2 records can therefore come only from the sector's count, rounded down.
        QList<quint16> words;
        for (int r = 0; r < 3; ++r)
            words << LoggerDouble::Word14(4.0 + r) << LoggerDouble::HumidityWord(50.0);
        LoggerDouble logger("q7Mu");
        logger.WriteDataFile(LoggerDouble::Q7MuDataFile(sector, words));
        Cq7Mu read(nullptr, m_settings);
        // The flag is false for the logger's own file and true further down for the copy the
        // driver saved, matching the two ways a file is opened.
        QVERIFY(drive ? read.ReadDriveFile(logger.DataPath()) : read.ReadSavedFile(logger.DataPath(), false));
        LoggerRecord shown;
        read.FillRecord(shown);
        read.DecodeData(shown, true);
        // m_sampleCount counts words, so for this two-word model it is twice the number of values
        // in a channel.
        QCOMPARE(shown.m_sampleCount, 2 * records);
        // value(0) gives an empty list when there is no channel at all, so the row with no whole
        // record needs no case of its own.
        QCOMPARE(shown.m_values.value(0).size(), qsizetype(records));
        const QString path = QuorvTest::HomeDir() + "/begun.qrv";
        QVERIFY(read.SaveLoggerFile(path));
        // The count is taken from the saved bytes directly. Going through ReadSavedFile alone
        // could hide a wrong count on disk that the reader then corrects.
        QCOMPARE(int(LayoutFrom<Q7MuConfig>(QuorvTest::ReadTestFile(path)).recordCount), 2 * records);
        Cq7Mu saved(nullptr, m_settings);
        QVERIFY(saved.ReadSavedFile(path, true));
        QCOMPARE(int(saved.Quorv.recordCount), 2 * records);
    }

    // A logger still recording, read after its first words, whose sector says capacity 0 or its
    // memory's: the file it is saved to opens with the samples the drive read took, whole
    // records, a word the logger left unwritten beside a written one a gap as in the view.
    void shortRecordingReopensAsRead_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<quint16>>("words");
        QTest::addColumn<quint16>("capacity");
        QTest::addColumn<int>("counted"); // the words the copy counts
        const QList<quint16> samples{LoggerDouble::Word14(4.0), LoggerDouble::Word14(4.5), LoggerDouble::Word14(5.0)};
        for (int words = 1; words <= 3; ++words)
            QTest::addRow("%d words, capacity 0", words) << "q7Mu" << samples.first(words) << quint16(0) << words;
        QTest::newRow("2 words, capacity 12792") << "q7Mu" << samples.first(2) << quint16(12792) << 2;
        const quint16 humidity = LoggerDouble::HumidityWord(50.0);
        // 0xFFFF is an erased word. Beside a written one it still belongs to a counted record, so
        // both words count and the missing channel shows a gap.
        QTest::newRow("q7MuH, humidity unwritten")
            << "q7MuH" << QList<quint16>{samples[0], 0xFFFF} << quint16(0) << 2;
        QTest::newRow("q7MuH, temperature unwritten")
            << "q7MuH" << QList<quint16>{0xFFFF, humidity} << quint16(0) << 2;
        // The third word only begins a second record, so the copy counts two words, unlike the
        // three-word q7Mu row, where each word is a record.
        QTest::newRow("q7MuH, 3 words") << "q7MuH" << QList<quint16>{samples[0], humidity, samples[1]} << quint16(0) << 2;
    }
    void shortRecordingReopensAsRead()
    {
        QFETCH(QString, model);
        QFETCH(QList<quint16>, words);
        QFETCH(quint16, capacity);
        LoggerDouble logger("q7Mu");
        Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector(model, kStart, 60, 1);
        sector.recordCount = quint16(words.size());
        sector.status[0] |= 1 << Q7MuBit::Recording;
        sector.capacity = capacity;
        logger.WriteDataFile(LoggerDouble::Q7MuDataFile(sector, words));
        Cq7Mu drive(nullptr, m_settings);
        QVERIFY(drive.ReadDriveFile(logger.DataPath()));
        const QString path = QuorvTest::HomeDir() + "/short.qrv";
        QVERIFY(drive.SaveLoggerFile(path));
        Cq7Mu saved(nullptr, m_settings);
        QVERIFY(saved.ReadSavedFile(path, true));
        QTEST(int(saved.Quorv.recordCount), "counted");

        LoggerRecord read;
        LoggerRecord reopened;
        drive.FillRecord(read);
        drive.DecodeData(read, true);
        saved.FillRecord(reopened);
        saved.DecodeData(reopened, true);
        // Without this, two empty results would compare equal and the test would prove nothing.
        QVERIFY(!read.m_values.value(0).isEmpty());
        // Compared in records, since the sample counts are in words and may include a begun record
        // on one side only.
        QCOMPARE(reopened.m_sampleCount / reopened.m_wordsPerRecord, read.m_sampleCount / read.m_wordsPerRecord);
        QCOMPARE(reopened.m_times, read.m_times);
        QCOMPARE(reopened.m_values.size(), read.m_values.size());
        for (qsizetype c = 0; c < read.m_values.size(); ++c) {
            QCOMPARE(reopened.m_values[c].size(), read.m_values[c].size());
            for (qsizetype i = 0; i < read.m_values[c].size(); ++i) {
                const double shown = read.m_values[c][i];
                // NaN marks a gap and never equals itself, so a plain comparison would fail on a
                // gap that was kept correctly. A gap must reopen as a gap, and a value as exactly
                // the same value.
                QVERIFY2(std::isnan(shown) ? std::isnan(reopened.m_values[c][i]) : reopened.m_values[c][i] == shown,
                         qPrintable(QString("channel %1, sample %2: %3, reopened %4")
                                        .arg(c)
                                        .arg(i)
                                        .arg(shown)
                                        .arg(reopened.m_values[c][i])));
            }
        }
    }

    // The data file a configuration leaves: the sector, then the erased memory of the logger's
    // generation.
    void writeConfig_data()
    {
        // The high byte of the version is the major number and picks the memory size: 4 gives
        // 65520 bytes, while 5 and 6 both give 135168.
        QTest::addColumn<quint16>("version");
        QTest::addColumn<int>("size");
        QTest::newRow("first generation") << quint16(0x0401) << 65520;
        QTest::newRow("second generation, major 5 (V5 models)") << quint16(0x0501) << 135168;
        QTest::newRow("second generation, major 6") << quint16(0x0601) << 135168;
    }
    void writeConfig()
    {
        QFETCH(quint16, version);
        QFETCH(int, size);
        LoggerDouble logger("q7Mu");
        // The old file is longer than either expected size and filled with 0x01, so a write that
        // failed to shorten or overwrite it would show in the size or in the erased part.
        logger.WriteDataFile(QByteArray(140000, '\x01'));
        Cq7Mu driver(nullptr, m_settings);
        driver.Quorv = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 60, 0);
        driver.Quorv.version = version;
        QVERIFY(driver.WriteConfig(logger.DataPath()));
        const QByteArray written = logger.ReadFile("LOGGER.QRV");
        QCOMPARE(written.size(), size);
        QCOMPARE(written.left(784), LayoutBytes(driver.Quorv));
        // Everything after the sector has to read as erased, for example 65520 - 784 = 64736 bytes
        // of 0xFF for the first generation.
        QCOMPARE(written.mid(784), QByteArray(size - 784, '\xFF'));
        QVERIFY(!QFile::exists(QuorvTest::HomeDir() + "/temp.qrv"));

        // A drive that is gone leaves no staged file behind.
        QVERIFY(!driver.WriteConfig(logger.FilePath("gone/LOGGER.QRV")));
        QVERIFY(!QFile::exists(QuorvTest::HomeDir() + "/temp.qrv"));
    }

    // Comparing the whole file after each command shows that a new command replaces the previous
    // one and is not appended to it.
    void commandLines()
    {
        LoggerDouble logger("q7Mu");
        Cq7Mu driver(nullptr, m_settings);
        const LoggerRecord record = RecordAt(logger.DataPath());
        QVERIFY(driver.SendStop(record));
        QCOMPARE(logger.ReadFile("CMD.TXT"), QByteArray(".2000\r\n"));
        QVERIFY(driver.SendTurnOff(record));
        QCOMPARE(logger.ReadFile("CMD.TXT"), QByteArray(".04\r\n"));
        // After .31 come hexadecimal bytes: 0A 1E 05 for 10:30:05, 02 for Tuesday, then 0F 0C 1A
        // for day 15, month 12 and year 26.
        QCOMPARE(SetClockCommand(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 5))), QString(".310A1E05020F0C1A\r\n"));
        QVERIFY(driver.SendSetClock(record));
        // This command carries the current time, so only its start can be foretold.
        QVERIFY(logger.ReadFile("CMD.TXT").startsWith(".31"));
    }

    // The degree sign arrives as four characters, a backslash and 260, not as one byte. Dates are
    // day first with a two-digit year, so 03/12/26 is 3 December 2026.
    void commandReplyWithHumidity_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<QString>("temperatureText");
        QTest::addColumn<QString>("humidityText"); // empty: none taken
        QTest::addColumn<QDateTime>("clock");
        const QDateTime clock(QDate(2026, 12, 3), QTime(9, 15));
        QTest::newRow("temperature, humidity and clock")
            << QByteArray("21.50\\260C45.20%\t03/12/26 09:15:00\r\n") << true << 21.5 << QString::fromUtf8("+21.50°C")
            << QString("45.20%") << clock;
        QTest::newRow("no humidity after the degree") << QByteArray("21.50\\260C\t03/12/26 09:15:00") << true << 21.5
                                                      << QString::fromUtf8("+21.50°C") << QString() << clock;
        // Text that is present but no number gives 0.00%, whereas a reply with no humidity at all
        // leaves the earlier text in place.
        QTest::newRow("humidity that is no number") << QByteArray("21.50\\260Cabc%\t03/12/26 09:15:00") << true
                                                    << 21.5 << QString::fromUtf8("+21.50°C") << QString("0.00%")
                                                    << clock;
        // Only the text follows the display unit: 21.5 x 9 / 5 + 32 = 70.70, while the stored
        // temperature stays 21.5 in Celsius.
        QTest::newRow("Fahrenheit display") << QByteArray("21.50\\260C45.20%\t03/12/26 09:15:00") << false << 21.5
                                            << QString::fromUtf8("+70.70°F") << QString("45.20%") << clock;
        QTest::newRow("below zero") << QByteArray("-7.25\\260C88.00%\t01/01/27 00:00:00") << true << -7.25
                                    << QString::fromUtf8("-7.25°C") << QString("88.00%")
                                    << QDateTime(QDate(2027, 1, 1), QTime(0, 0));
    }
    void commandReplyWithHumidity()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, celsius);
        QFETCH(QString, humidityText);
        LoggerDouble logger("q7Mu");
        m_settings.modeCelsius = celsius;
        Cq7Mu driver(nullptr, m_settings);
        driver.m_currentHumText = "kept";
        logger.WriteFile("CMD.TXT", reply);
        QVERIFY(driver.ReadCommandReply(logger.DataPath()));
        // Put back before the comparisons, because a failing one returns at once and would leave
        // the following rows in Fahrenheit.
        m_settings.modeCelsius = true;
        QTEST(driver.m_currentTemp, "temperature");
        QTEST(driver.m_currentTempText, "temperatureText");
        QCOMPARE(driver.m_currentHumText, humidityText.isEmpty() ? QString("kept") : humidityText);
        QTEST(driver.m_loggerClock, "clock");
    }

    void readCommandReply()
    {
        LoggerDouble logger("q7Mu");
        Cq7Mu driver(nullptr, m_settings);
        // No command file exists yet, which is a failed read.
        QVERIFY(!driver.ReadCommandReply(logger.DataPath()));
        const QDateTime clock(QDate(2026, 7, 8), QTime(9, 10, 11));
        logger.WriteFile("CMD.TXT", LoggerDouble::ReplyText(-3.21, clock, 55.5));
        QVERIFY(driver.ReadCommandReply(logger.DataPath()));
        QCOMPARE(driver.m_currentTemp, -3.21);
        QCOMPARE(driver.m_currentHum, 55.5);
        QCOMPARE(driver.m_currentHumText, QString("55.50%"));
        // A reply the logger has not written yet keeps the last readings.
        logger.WriteFile("CMD.TXT", ".04\r\n");
        // The file still holds the command, yet the call succeeds. A true result therefore doesn't
        // prove that the readings are new.
        QVERIFY(driver.ReadCommandReply(logger.DataPath()));
        QCOMPARE(driver.m_currentHumText, QString("55.50%"));
        QCOMPARE(driver.m_loggerClock, clock);
    }

    // 2 s behind passes, 3 s behind fails; no readable clock fails.
    void clockCheck()
    {
        LoggerDouble logger("q7Mu");
        Cq7Mu driver(nullptr, m_settings);
        driver.m_dataPath = logger.DataPath();
        QVERIFY(!driver.CheckLoggerRTC());
        for (int behind : {2, 3}) {
            const QDateTime paris = NowInZone("Europe/Paris");
            // The logger keeps Paris wall time whatever the computer's zone. Rebuilding the value
            // from date and time drops the zone, leaving just the figures a logger's clock would
            // show.
            logger.SetClock(QDateTime(paris.date(), paris.time()).addSecs(-behind));
            logger.WriteFile("CMD.TXT", ".04\r\n");
            // The clock is set before the answer, so the reply carries the late time that
            // CheckLoggerRTC then reads.
            QVERIFY(logger.Answer());
            QCOMPARE(driver.CheckLoggerRTC(), behind < 3);
        }
    }

    void pdfOnTheDrive()
    {
        LoggerDouble logger("q7Mu");
        logger.WriteDataFile(QByteArray(784, '\0'));
        // The old report is far longer than the new one, so a copy that left its tail behind would
        // fail the size check of 19 bytes, which is 13 for the first line and 6 for the second.
        logger.WriteFile("LOGGER.PDF", QByteArray(5000, 'o') + "\n%%EOF\n");
        WriteBytes(LocalPdf(), "%PDF-1.3 new\n%%EOF\n");
        Cq7Mu driver(nullptr, m_settings);
        QVERIFY(driver.CopyPdf(LocalPdf(), logger.DataPath()));
        QVERIFY(driver.ComparePdfFiles(logger.DataPath(), LocalPdf()));
        QCOMPARE(logger.ReadFile("LOGGER.PDF").size(), qsizetype(19));
        driver.SetPdfFile(LocalPdf());
        QCOMPARE(driver.m_pdfSize, quint32(19));
        QCOMPARE(driver.m_pdfPath, LocalPdf());

        const QDateTime created(QDate(2026, 12, 13), QTime(11, 2, 58));
        // The short report just copied has no creation date, and that must give an invalid date
        // rather than an error value that looks real.
        QVERIFY(!driver.ReadPdfDate(logger.DataPath()).isValid());
        logger.WritePdf(created);
        QCOMPARE(driver.ReadPdfDate(logger.DataPath()), created);
    }

    void verification_data()
    {
        QTest::addColumn<QString>("loggerDoes");
        QTest::addColumn<bool>("passes");
        QTest::newRow("keeps everything") << "" << true;
        QTest::newRow("changes the interval") << "interval" << false;
        QTest::newRow("changes a humidity level") << "humidity" << false;
        QTest::newRow("changes the last sector byte") << "last" << false;
        QTest::newRow("keeps the old report") << "pdf" << false;
        QTest::newRow("clock runs 10 s late") << "clock" << false;
        QTest::newRow("drive gone before the re-read") << "unplug" << false;
    }
    // Configures a logger, then changes one thing on its drive as the row says, and checks that
    // the read-back notices. The undisturbed row takes the same path, so the rewriting itself
    // can't be what fails the others.
    void verification()
    {
        QFETCH(QString, loggerDoes);
        Configured c = Configure();
        QByteArray file = c.logger->ReadFile("LOGGER.QRV");
        Q7MuConfig onDrive = LayoutFrom<Q7MuConfig>(file);
        if (loggerDoes == "interval")
            onDrive.interval = 61;
        else if (loggerDoes == "humidity")
            onDrive.intHum.alarm[LevelL] = 1999;
        else if (loggerDoes == "last")
            onDrive.batteryLevel = 7;
        // Only the sector is exchanged; the erased memory after it stays as WriteConfig left it.
        file.replace(0, 784, LayoutBytes(onDrive));
        c.logger->WriteDataFile(file);
        if (loggerDoes == "pdf")
            c.logger->WriteFile("LOGGER.PDF", "%PDF-1.3 other report\n%%EOF\n");

        // The logger answers the clock command meanwhile.
        QTest::qWait(200);
        QCOMPARE(c.logger->Commands().size(), 1);
        // The first answer already holds a correct clock, so a second command and answer are
        // needed to put the late time into the reply. Ten seconds is well past the 2 s that
        // clockCheck() allows.
        if (loggerDoes == "clock") {
            const QDateTime paris = NowInZone("Europe/Paris");
            c.logger->SetClock(QDateTime(paris.date(), paris.time()).addSecs(-10));
            c.logger->WriteFile("CMD.TXT", ".04\r\n");
            QVERIFY(c.logger->Answer());
        }
        // Comes last, because the steps above still need the drive.
        if (loggerDoes == "unplug")
            c.logger->Unplug();

        QTEST(VerifyConfiguration(*c.driver, c.driver->m_dataPath, LocalPdf()), "passes");
        // The humidity of the reply came with the clock.
        if (loggerDoes.isEmpty())
            QCOMPARE(c.driver->m_currentHumText, QString("45.60%"));
    }

    // The alarm bytes start with all bits set, so the results show which bits are cleared and
    // which are kept.
    void sectorEdits()
    {
        Cq7Mu driver(nullptr, m_settings);
        driver.Quorv = LoggerDouble::Q7MuRecordingSector("q7MuH", kStart, 60, 0);
        driver.Quorv.intTemp.alarmEnable = 0xFF;
        driver.Quorv.intTemp.alarmStatus = 0xFF;
        driver.Quorv.intHum.alarmEnable = 0xFF;
        driver.Quorv.intHum.alarmStatus = 0xFF;
        for (F32LE& c : driver.Quorv.calibCoef)
            c = 1.5f;
        driver.Quorv.humCalibCoef[0] = 2.5f;
        driver.ClearCalibration();
        // 0xFF to 0xBF clears bit 6 of the enable byte. The status byte goes to 0x4F, losing bits
        // 7, 5 and 4, and the humidity status loses bit 7 only.
        QCOMPARE(driver.Quorv.intTemp.alarmEnable, quint8(0xBF));
        QCOMPARE(driver.Quorv.intTemp.alarmStatus, quint8(0x4F));
        QCOMPARE(driver.Quorv.intHum.alarmStatus, quint8(0x7F));
        QCOMPARE(driver.Quorv.intHum.alarmEnable, quint8(0xFF));
        // Seven four-byte coefficients, 28 bytes from offset 120, become zero. The humidity
        // coefficient checked next must survive.
        QCOMPARE(LayoutBytes(driver.Quorv).mid(120, 28), QByteArray(28, '\0'));
        QCOMPARE(driver.Quorv.humCalibCoef[0].Get(), 2.5f);

        LoggerRecord record;
        record.m_sampleCount = 10;
        record.m_interval = 60;
        record.m_start = QDateTime(QDate(2020, 1, 2), QTime(0, 0));
        // The recording is moved to end now: 10 samples x 60 s put the start 600 s earlier. This
        // counts ten full intervals, unlike the end time in readDriveFile(), which counts one
        // fewer than the samples.
        const QDateTime end = driver.RebaseStart(record);
        QVERIFY(qAbs(end.secsTo(QDateTime::currentDateTime())) <= 2);
        QCOMPARE(record.m_start.secsTo(end), 600);
        QCOMPARE(driver.Quorv.firstSampleTime.Get(), record.m_start);
        QCOMPARE(driver.m_loggerClock, record.m_start);
        // What is left of a day after the recording's length: 86400 - 600 = 85800 s.
        QCOMPARE(driver.m_productionOffset, 86400 - 600);

        // Five written words and two erased ones: the count takes whole samples of two words,
        // never the last two words of the data.
        driver.m_raw = QByteArray(1024, '\0') + QByteArray(10, '\x02') + QByteArray(4, '\xFF');
        QCOMPARE(driver.CountSamples(), 4);
        QCOMPARE(quint16(driver.Quorv.recordCount), quint16(4));
    }
};

// A Q_OBJECT class declared in a .cpp needs its moc file included after the class, or its slots
// would have no meta-object code to be run through.
QUORV_TEST_MAIN(TstCq7MuDrive)
#include "tst_cq7mudrive.moc"
} // namespace QUORV_TEST_UNIT
