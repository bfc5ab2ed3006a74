// q7Lcd on its drive, with the logger double: finding the drive, reading and writing the data
// file, the logger's PDF, command lines and replies, the clock check and the read-back
// verification after a configuration; the sector edits of recover mode and the bench.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/drivecommon.h"
#include "devices/q7lcd/cq7lcd.h"

#include <QDir>
#include <QTimeZone>

namespace QUORV_TEST_UNIT {

namespace {

// Fixed start for the generated sectors, so their bytes don't depend on the moment the test runs.
// Checks that do involve the present time allow a few seconds instead.
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// A file that can't be opened gives an empty array, the same as an empty file, so comparing two
// results says something only when one side is known to have content.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, so this helper has to be void, and on failure
// the calling test records the error but runs on. The file is closed, and so flushed, when the
// local QFile goes out of scope.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The command functions get their drive from a record, so a record with nothing but its path
// filled in is enough for them.
LoggerRecord RecordAt(const QString& dataPath)
{
    LoggerRecord record;
    record.m_dataPath = dataPath;
    return record;
}

} // namespace

// Each test pairs a LoggerDouble, which plays the drive and the firmware, with a Cq7Lcd working on
// its files. Qt Test runs all rows on one instance of this class, so m_settings is shared: a test
// that changes the time zone has to put "Europe/Paris" back for those that follow.
class TstCq7LcdDrive : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();

    // One fixed path shared by the tests. Whoever needs the report writes it first, since a file
    // from an earlier test may still be there.
    QString LocalPdf() const { return QuorvTest::HomeDir() + "/temp.pdf"; }

    // A configured logger: sector written, PDF copied, clock set and answered during the wait.
    struct Configured
    {
        // Both objects are held by pointer, so they keep their addresses when Configured is moved
        // out of Configure(). Members are destroyed in reverse order, so the driver goes before
        // the logger it works on.
        std::unique_ptr<LoggerDouble> logger;
        std::unique_ptr<Cq7Lcd> driver;
    };
    // Leaves the state in which VerifyConfiguration starts its work: the sector in driver->Quorv
    // is also on the drive, the local PDF is copied next to it and one clock command is waiting.
    // The caller must still wait for the answer, or the clock check finds no reply.
    Configured Configure()
    {
        Configured c{std::make_unique<LoggerDouble>(), std::make_unique<Cq7Lcd>(nullptr, m_settings)};
        c.logger->WriteDataFile(LoggerDouble::DataFile(LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 0), {}));
        c.logger->StartAnswering();
        c.driver->m_dataPath = c.logger->DataPath();
        c.driver->Quorv = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 0);
        // An hour other than 0 matters here: the snapshot clears the hour in Quorv, and only a
        // real re-read brings the 8 back. See snapshotClearsTheStartHour.
        c.driver->Quorv.startTime.Set(QDateTime(QDate(2026, 5, 1), QTime(8, 30)));
        WriteBytes(LocalPdf(), "%PDF-1.3 configured report\n%%EOF\n");
        const LoggerRecord record = RecordAt(c.driver->m_dataPath);
        c.driver->SendSetClock(record);
        c.driver->CopyPdf(LocalPdf(), c.driver->m_dataPath);
        c.driver->WriteConfig(c.driver->m_dataPath);
        return c;
    }

private slots:
    // Qt Test calls init() before every test function and every data row, so a value left in this
    // variable by an earlier one doesn't reach the next.
    void init() { qunsetenv("QUORV_DRIVES"); }

    // The rows fix both halves of the match: the volume label must be spelled exactly, including
    // case, and the data file's upper-case extension must be the one that goes with that label,
    // QRV for q7Lcd and Pelora, JRV for the Vs4 labels.
    void findDrive_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("q7Lcd") << "q7Lcd" << "LOGGER.QRV" << true;
        QTest::newRow("Pelora") << "Pelora" << "P0001.QRV" << true;
        QTest::newRow("vs4Lcd") << "vs4Lcd" << "V.JRV" << true;
        QTest::newRow("Vs4LcdSu") << "Vs4LcdSu" << "V.JRV" << true;
        QTest::newRow("label in another case") << "q7LCD" << "LOGGER.QRV" << false;
        QTest::newRow("another family's label") << "q7LcdMu" << "LOGGER.QRV" << false;
        QTest::newRow("lower-case name") << "q7Lcd" << "logger.qrv" << false;
        QTest::newRow("extension of the other brand") << "q7Lcd" << "LOGGER.JRV" << false;
        QTest::newRow("no data file") << "q7Lcd" << "README.TXT" << false;
    }
    void findDrive()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(bool, found);
        LoggerDouble logger(label);
        // The sector is all zeros even in the rows that must be found, so the search may not
        // depend on the file's content.
        logger.WriteDataFile(QByteArray(512, '\0'), name);
        Cq7Lcd driver(nullptr, m_settings);
        // A marker value: after a failed search the path must still be this one, not empty or half
        // set.
        driver.m_dataPath = "unchanged";
        QCOMPARE(driver.FindDrive(), found);
        QCOMPARE(driver.m_dataPath, found ? logger.DataPath() : QString("unchanged"));
    }

    // The order of the drives decides, not the names across them: "A.QRV" would sort before
    // "B.QRV", yet the first drive wins.
    void findDriveTakesTheFirstDriveAndItsFirstEntry()
    {
        LoggerDouble first;
        LoggerDouble second;
        first.WriteDataFile(QByteArray(512, '\0'), "B.QRV");
        second.WriteDataFile(QByteArray(512, '\0'), "A.QRV");
        Cq7Lcd driver(nullptr, m_settings);
        QVERIFY(driver.FindDrive());
        QCOMPARE(driver.m_dataPath, first.DataPath());

        // Sorted without regard to case, "a.qrv" comes first and is not the logger's.
        first.WriteFile("a.qrv", QByteArray(512, '\0'));
        // The first drive still holds B.QRV, but only its first entry counts, and that is now
        // "a.qrv" with the wrong case. The drive is passed over and the search goes on to the
        // second one.
        QVERIFY(driver.FindDrive());
        QCOMPARE(driver.m_dataPath, second.DataPath());
    }

    void readDriveFile()
    {
        LoggerDouble logger;
        Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
        // Non-zero reassessment values go onto the drive, while the eight bytes from offset 276
        // checked below must be zero after the read.
        sector.reassessmentFlags = 1;
        sector.reassessmentStart = 1;
        sector.reassessmentStop = 2;
        logger.WriteDataFile(LoggerDouble::DataFile(sector, {1, 2, 3}));
        Cq7Lcd driver(nullptr, m_settings);
        QVERIFY(driver.ReadDriveFile(logger.DataPath()));
        // m_raw keeps the whole file, sector and samples, not just the 512 bytes that Quorv is
        // filled from.
        QCOMPARE(driver.m_raw.size(), LoggerDouble::DataFileSize);
        QCOMPARE(quint16(driver.Quorv.recordCount), quint16(3));
        QCOMPARE(LayoutBytes(driver.Quorv).mid(276, 8), QByteArray(8, '\0'));
        QVERIFY(qAbs(driver.m_readTime.secsTo(QDateTime::currentDateTime())) < 5);

        // A file shorter than the sector, or none, changes nothing.
        const QByteArray rawBefore = driver.m_raw;
        // One byte less than the 512 of a sector. Were these bytes taken over all the same, the
        // record count would read 0x0101, that is 257, instead of the 3 checked below.
        logger.WriteDataFile(QByteArray(511, '\x01'));
        QVERIFY(!driver.ReadDriveFile(logger.DataPath()));
        QVERIFY(!driver.ReadDriveFile(logger.FilePath("NONE.QRV")));
        QCOMPARE(driver.m_raw, rawBefore);
        QCOMPARE(quint16(driver.Quorv.recordCount), quint16(3));
    }

    void writeConfig()
    {
        LoggerDouble logger;
        // Longer than the file to be written and filled with 0x01, so neither an old tail nor old
        // samples can go unnoticed.
        logger.WriteDataFile(QByteArray(70000, '\x01'));
        Cq7Lcd driver(nullptr, m_settings);
        driver.Quorv = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 0);
        QVERIFY(driver.WriteConfig(logger.DataPath()));
        const QByteArray written = logger.ReadFile("LOGGER.QRV");
        // 512 bytes of sector plus 65008 bytes of 0xFF make 65520; the 70000 bytes there before
        // must be cut down to that.
        QCOMPARE(written.size(), 65520);
        QCOMPARE(written.left(512), LayoutBytes(driver.Quorv));
        QCOMPARE(written.mid(512), QByteArray(65008, '\xFF'));
        // No temporary copy may stay behind in the home directory.
        QVERIFY(!QFile::exists(QuorvTest::HomeDir() + "/temp.qrv"));

        // The folder "gone" doesn't exist, so the data file can't be created and the failure must
        // reach the caller.
        QVERIFY(!driver.WriteConfig(logger.FilePath("gone/LOGGER.QRV")));
    }

    void commandLines()
    {
        LoggerDouble logger;
        Cq7Lcd driver(nullptr, m_settings);
        const LoggerRecord record = RecordAt(logger.DataPath());
        QVERIFY(driver.SendStop(record));
        QCOMPARE(logger.ReadFile("CMD.TXT"), QByteArray(".2000\r\n"));
        QVERIFY(driver.SendTurnOff(record));
        // The whole file is compared, so a new command replaces the one before it rather than
        // being appended.
        QCOMPARE(logger.ReadFile("CMD.TXT"), QByteArray(".04\r\n"));

        // After the leading 31 come hex bytes for hour, minute, second, weekday, day, month and
        // year: 11:02:58 gives 0B 02 3A, Sunday gives 07, and 13/12/26 gives 0D 0C 1A.
        QCOMPARE(SetClockCommand(QDateTime(QDate(2026, 12, 13), QTime(11, 2, 58))), QString(".310B023A070D0C1A\r\n"));
    }

    // The clock command carries the wall-clock time of the settings' zone.
    void setClockUsesTheZone()
    {
        LoggerDouble logger;
        Cq7Lcd driver(nullptr, m_settings);
        // Changed after the driver was constructed, so the zone has to be looked up when the
        // command is sent, not when the driver is made.
        m_settings.timeZone = "Asia/Tokyo";
        QVERIFY(driver.SendSetClock(RecordAt(logger.DataPath())));
        // The time is already in the command on the drive, so the zone can go back before the
        // logger answers; the result must still be Tokyo's.
        m_settings.timeZone = "Europe/Paris";
        QVERIFY(logger.Answer());
        const QDateTime tokyo = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Asia/Tokyo"));
        const QDateTime loggerClock = logger.Clock();
        // The logger's clock is a bare date and time without a zone. Tokyo's time is therefore
        // rebuilt from its date and time alone; comparing instants would bring the zone's offset
        // into the difference.
        QVERIFY(qAbs(QDateTime(tokyo.date(), tokyo.time()).secsTo(loggerClock)) < 3);
    }

    // In these literals "\\260" is a backslash and three digits as plain text, the octal code of
    // the degree sign in Latin-1, not the sign itself.
    void commandReply_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("recognised");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("clock");
        const QDateTime clock(QDate(2026, 12, 13), QTime(11, 2, 58));
        QTest::newRow("degree escape and tab") << "+23.45\\260C\t13/12/26 11:02:58" << true << true << 23.45
                                               << QString::fromUtf8("+23.45°C") << clock;
        QTest::newRow("line end") << "+23.45\\260C\t13/12/26 11:02:58\r\n" << true << true << 23.45
                                  << QString::fromUtf8("+23.45°C") << clock;
        // Only a tab separates the clock cleanly. With two blanks the temperature is still read
        // and the reply recognised, but the clock stays invalid.
        QTest::newRow("two blanks keep the date's blanks")
            << "+23.45\\260C  13/12/26 11:02:58" << true << true << 23.45 << QString::fromUtf8("+23.45°C")
            << QDateTime();
        // 01/02/27 is read day first, as 1 February 2027, and the text is filled up to two
        // decimals.
        QTest::newRow("below zero") << "-5.5\\260C\t01/02/27 00:00:01" << true << true << -5.5
                                    << QString::fromUtf8("-5.50°C") << QDateTime(QDate(2027, 2, 1), QTime(0, 0, 1));
        // The number stays in Celsius and only the text is converted: 23.45 × 1.8 + 32 = 74.21.
        QTest::newRow("Fahrenheit display") << "+23.45\\260C\t13/12/26 11:02:58" << false << true << 23.45
                                            << QString::fromUtf8("+74.21°F") << clock;
        QTest::newRow("C and a tab") << "+1.00C\t13/12/26 11:02:58" << true << true << 1.0
                                     << QString::fromUtf8("+1.00°C") << clock;
        // Without a number the reply still counts as recognised and the temperature is 0, so a
        // reading of 0 doesn't prove that a number was there.
        QTest::newRow("no number") << "---\\260C\t13/12/26 11:02:58" << true << true << 0.0
                                   << QString::fromUtf8("+0.00°C") << clock;
        // Until the logger answers, CMD.TXT holds the command just sent. It must not pass for a
        // reply.
        QTest::newRow("the command itself") << ".310B023A070D0C1A" << true << false << 0.0 << QString() << QDateTime();
    }
    // QTEST compares each parsed value with the column of the given name in the current row.
    void commandReply()
    {
        QFETCH(QString, reply);
        QFETCH(bool, celsius);
        const CommandReply parsed = ParseCommandReply(reply, celsius);
        QTEST(parsed.recognised, "recognised");
        QTEST(parsed.temperature, "temperature");
        QTEST(parsed.temperatureText, "text");
        QTEST(parsed.clock, "clock");
    }

    void readCommandReply()
    {
        LoggerDouble logger;
        Cq7Lcd driver(nullptr, m_settings);
        // Nothing has written CMD.TXT yet, so there is no file to read.
        QVERIFY(!driver.ReadCommandReply(logger.DataPath()));

        logger.WriteFile("CMD.TXT", LoggerDouble::ReplyText(-3.21, QDateTime(QDate(2026, 7, 8), QTime(9, 10, 11))));
        QVERIFY(driver.ReadCommandReply(logger.DataPath()));
        QCOMPARE(driver.m_currentTemp, -3.21);
        QCOMPARE(driver.m_currentTempText, QString::fromUtf8("-3.21°C"));
        QCOMPARE(driver.m_loggerClock, QDateTime(QDate(2026, 7, 8), QTime(9, 10, 11)));

        // A reply the logger has not written yet keeps the last readings.
        logger.WriteFile("CMD.TXT", ".04\r\n");
        // True means that the file was read, not that a reply was recognised. The raw text is
        // taken over with its line end, while temperature and clock keep the values of the last
        // real reply.
        QVERIFY(driver.ReadCommandReply(logger.DataPath()));
        QCOMPARE(driver.m_replyText, QString(".04\r\n"));
        QCOMPARE(driver.m_currentTemp, -3.21);
        QCOMPARE(driver.m_loggerClock, QDateTime(QDate(2026, 7, 8), QTime(9, 10, 11)));
    }

    // Three zones with five offsets each: 2 s either way passes, 3 s fails. The last zone name is
    // invalid on purpose.
    void clockTolerance_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("ok");
        for (const char* zone : {"Europe/Paris", "America/New_York", "not/a zone"}) {
            for (int offset : {-3, -2, 0, 2, 3})
                QTest::addRow("%s %+d s", zone, offset) << zone << offset << (qAbs(offset) < 3);
        }
    }
    void clockTolerance()
    {
        QFETCH(QString, zone);
        QFETCH(int, offset);
        // Late on the last day of June in UTC: Paris is already at 00:15:40 on 1 July, New York
        // still at 18:15:40 on 30 June. A check that mixed up date and zone would be hours or a
        // day off.
        const QDateTime nowUtc(QDate(2026, 6, 30), QTime(22, 15, 40), Qt::UTC);
        const QTimeZone tz(zone.toUtf8());
        // An unknown zone falls back to the computer's local time.
        const QDateTime wall = tz.isValid() ? nowUtc.toTimeZone(tz) : nowUtc.toLocalTime();
        const QDateTime loggerClock = QDateTime(wall.date(), wall.time()).addSecs(offset);
        QTEST(ClockWithinTolerance(loggerClock, nowUtc, zone), "ok");
    }

    // No reply, or a reply without a readable clock, is no clock check passed.
    void clockCheckNeedsAClock()
    {
        LoggerDouble logger;
        Cq7Lcd driver(nullptr, m_settings);
        driver.m_dataPath = logger.DataPath();
        QVERIFY(!driver.CheckLoggerRTC());
        // The temperature in this reply is readable, but the two blanks leave the clock invalid,
        // which alone must fail the check.
        logger.WriteFile("CMD.TXT", "+20.00\\260C  13/12/26 11:02:58\r\n");
        QVERIFY(!driver.CheckLoggerRTC());
        logger.SetClockOffset(0);
        logger.WriteFile("CMD.TXT", ".04\r\n");
        // The command written above is replaced by a reply with a readable clock, so the check now
        // has something to compare.
        QVERIFY(logger.Answer());
        // A zone name that can't be resolved must not fail the check by itself.
        m_settings.timeZone = "not a zone";
        QVERIFY(driver.CheckLoggerRTC());
        m_settings.timeZone = "Europe/Paris";
    }

    void copyAndComparePdf()
    {
        LoggerDouble logger;
        logger.WriteDataFile(QByteArray(512, '\0'));
        // An older, longer report on the drive: nothing of it may remain.
        logger.WriteFile("LOGGER.PDF", QByteArray(5000, 'o') + "trailer\n%%EOF\n");
        WriteBytes(LocalPdf(), "%PDF-1.3 new\n%%EOF\n");
        Cq7Lcd driver(nullptr, m_settings);
        QVERIFY(driver.CopyPdf(LocalPdf(), logger.DataPath()));
        QCOMPARE(logger.ReadFile("LOGGER.PDF"), ReadBytes(LocalPdf()));
        // The report is copied, not moved: verification needs the local file again for its
        // comparison.
        QVERIFY(QFile::exists(LocalPdf()));
        QVERIFY(driver.ComparePdfFiles(logger.DataPath(), LocalPdf()));

        logger.WriteFile("LOGGER.PDF", "%PDF-1.3 old\n%%EOF\n");
        // "old" and "new" make files of equal length, so a comparison by size alone would wrongly
        // pass here.
        QVERIFY(!driver.ComparePdfFiles(logger.DataPath(), LocalPdf()));
        QVERIFY(!driver.ComparePdfFiles(logger.DataPath(), QuorvTest::HomeDir() + "/missing.pdf"));
        QVERIFY(!driver.CopyPdf(QuorvTest::HomeDir() + "/missing.pdf", logger.DataPath()));

        // A Vs4 logger's ".JRV" data file has its report under ".PDF" as well.
        QVERIFY(driver.CopyPdf(LocalPdf(), logger.FilePath("VS4.JRV")));
        QCOMPARE(logger.ReadFile("VS4.PDF"), ReadBytes(LocalPdf()));

        // Reports success without writing anything, so code that expects a copy step runs through
        // while no report appears on the drive.
        QVERIFY(driver.CopyPdfNoOp(LocalPdf(), logger.FilePath("BENCH.QRV")));
        QVERIFY(!QFile::exists(logger.FilePath("BENCH.PDF")));
    }

    void readPdfDate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("q7Lcd") << "LOGGER.QRV";
        QTest::newRow("Vs4") << "V0001.JRV";
    }
    // The report's path follows from the data file's name, so both extensions lead to the PDF.
    // Before WritePdf there is none, and the date must be invalid rather than some default.
    void readPdfDate()
    {
        QFETCH(QString, name);
        LoggerDouble logger("Vs4Lcd");
        logger.WriteDataFile(QByteArray(512, '\0'), name);
        Cq7Lcd driver(nullptr, m_settings);
        QVERIFY(!driver.ReadPdfDate(logger.DataPath()).isValid());
        const QDateTime created(QDate(2026, 12, 13), QTime(11, 2, 58));
        logger.WritePdf(created);
        QCOMPARE(driver.ReadPdfDate(logger.DataPath()), created);
        // The label followed by a date in plain text isn't enough; the parser only accepts the
        // form in which the report's content holds it.
        QVERIFY(!ParsePdfCreatedAt("File Created at: 13/12/26 11:02:58", "File Created at:").isValid());
    }

    // Each row changes one thing after the configuration and names the exact messages expected.
    // Values that the logger itself updates, such as MKT, alarm counts and battery, must not count
    // as a difference.
    void verification_data()
    {
        QTest::addColumn<QString>("loggerDoes");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QStringList>("failures");
        const QString differs = "the configuration read back differs in: ";
        QTest::newRow("keeps everything") << "" << true << QStringList();
        QTest::newRow("records and counts") << "stats" << true << QStringList();
        QTest::newRow("loses the interval") << "interval" << false << QStringList{differs + "interval"};
        QTest::newRow("loses an alarm level") << "level" << false << QStringList{differs + "alarm levels"};
        QTest::newRow("loses the description") << "description" << false << QStringList{differs + "description"};
        QTest::newRow("keeps the old report")
            << "pdf" << false << QStringList{"the logger's PDF differs from the one written"};
        QTest::newRow("clock runs 10 s late")
            << "clock" << false << QStringList{"the logger's clock did not answer or is 3 s or more off"};
        // The checks don't stop at the first failure: all three messages arrive, in the order data
        // file, PDF, clock. A file that couldn't be read gives its own message and no list of
        // differing fields.
        QTest::newRow("drive gone before the re-read")
            << "unplug" << false
            << QStringList{"the logger's data file could not be read back", "the logger's PDF differs from the one written",
                           "the logger's clock did not answer or is 3 s or more off"};
    }
    void verification()
    {
        QFETCH(QString, loggerDoes);
        Configured c = Configure();
        // Starts from what the driver really wrote, so each branch below alters only its own
        // fields and the rest stays equal to the configuration.
        QByteArray file = c.logger->ReadFile("LOGGER.QRV");
        Q7LcdConfig onDrive = LayoutFrom<Q7LcdConfig>(file);
        if (loggerDoes == "stats") {
            onDrive.intTemp.mkt = 2345;
            onDrive.intTemp.alarmCount[0] = 3;
            onDrive.battery = 281;
        } else if (loggerDoes == "interval") {
            onDrive.interval = 61;
        } else if (loggerDoes == "level") {
            onDrive.intTemp.alarm[LevelL] = 1999;
        } else if (loggerDoes == "description") {
            onDrive.description.SetText("garbled");
        }
        // Only the sector is exchanged; the sample area behind it stays as written.
        file.replace(0, 512, LayoutBytes(onDrive));
        c.logger->WriteDataFile(file);
        if (loggerDoes == "pdf")
            c.logger->WriteFile("LOGGER.PDF", "%PDF-1.3 other report\n%%EOF\n");

        // The logger answers the clock command meanwhile.
        QTest::qWait(200);
        // Exactly one command, the clock's, may have been seen; copying the PDF and writing the
        // sector send none.
        QCOMPARE(c.logger->Commands().size(), 1);
        // The reply from the wait carries the right time, so it is replaced: the clock is set back
        // 10 s, a new command is put in place and the logger answers that one.
        if (loggerDoes == "clock") {
            const QDateTime paris = NowInZone("Europe/Paris");
            c.logger->SetClock(QDateTime(paris.date(), paris.time()).addSecs(-10));
            c.logger->WriteFile("CMD.TXT", ".04\r\n");
            QVERIFY(c.logger->Answer());
        }
        // Comes last, because the steps above still need the drive.
        if (loggerDoes == "unplug")
            c.logger->Unplug();

        QStringList failures;
        QTEST(VerifyConfiguration(*c.driver, c.driver->m_dataPath, LocalPdf(), &failures), "passes");
        QTEST(failures, "failures");
    }

    // The bytes the read-back compares: the configuration, alarm levels, delays and totals, the
    // coefficients, model, serial, description and password; not what the logger rewrites.
    void comparedBytes_data()
    {
        // The rows sit on the edges of the compared ranges, where an offset wrong by one would
        // show: 69 and 70, 109 and 110, 247 and 248. A field moved within the sector needs its
        // rows moved too.
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("compared");
        QTest::newRow("version") << 2 << true;
        QTest::newRow("last configuration byte") << 69 << true;
        QTest::newRow("after the configuration") << 70 << false;
        QTest::newRow("MKT") << 84 << false;
        QTest::newRow("first alarm level") << 86 << true;
        QTest::newRow("last alarm delay") << 101 << true;
        QTest::newRow("first alarm total") << 102 << true;
        QTest::newRow("last alarm total") << 109 << true;
        QTest::newRow("alarm counts") << 110 << false;
        QTest::newRow("first coefficient") << 120 << true;
        QTest::newRow("last coefficient") << 147 << true;
        QTest::newRow("model") << 164 << true;
        QTest::newRow("password") << 231 << true;
        QTest::newRow("last password byte") << 247 << true;
        QTest::newRow("configured by") << 248 << false;
        QTest::newRow("battery") << 288 << false;
    }
    void comparedBytes()
    {
        QFETCH(int, offset);
        Cq7Lcd driver(nullptr, m_settings);
        // Set directly instead of through SnapshotConfig(), which would clear the start hour in
        // Quorv and add a second difference.
        driver.m_snapshot = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 0);
        QByteArray bytes = LayoutBytes(driver.m_snapshot);
        // XOR flips one bit whatever the byte holds, so exactly this byte differs in every row.
        bytes[offset] = char(bytes[offset] ^ 0x10);
        driver.Quorv = LayoutFrom<Q7LcdConfig>(bytes);
        // Compare_Quorv2QuorvMem() returns true for equal sectors, hence the negation: a compared
        // byte must make it false.
        QTEST(!driver.Compare_Quorv2QuorvMem(), "compared");
    }

    // A failed re-read fails the check even where the snapshot's start hour is already 0, so
    // that the configured sector would compare equal to itself.
    void failedReReadFailsWhateverTheStartHour()
    {
        Configured c = Configure();
        // Changes only the driver's copy, as the drive already has its sector. With the hour at 0,
        // clearing it changes nothing, so the failed read itself has to be reported.
        c.driver->Quorv.startTime.Set(QDateTime(QDate(2026, 5, 1), QTime(0, 30)));
        QTest::qWait(200);
        // Too short for a sector, so the re-read fails while the drive, its PDF and its clock
        // reply stay available.
        c.logger->WriteDataFile(QByteArray(100, '\0'));
        // Shows that the PDF and the clock pass, which leaves the failed re-read as the only cause
        // of the result below.
        QVERIFY(c.driver->ComparePdfFiles(c.driver->m_dataPath, LocalPdf()));
        QVERIFY(c.driver->CheckLoggerRTC());
        QVERIFY(!VerifyConfiguration(*c.driver, c.driver->m_dataPath, LocalPdf()));
    }

    void snapshotClearsTheStartHour()
    {
        Cq7Lcd driver(nullptr, m_settings);
        driver.Quorv = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 0);
        driver.Quorv.startTime.Set(QDateTime(QDate(2026, 5, 1), QTime(8, 30)));
        driver.SnapshotConfig();
        // Byte 28 holds the start hour. The snapshot keeps the 8 from 08:30 and the working sector
        // gets 0, so the two differ until a successful read fills Quorv again.
        QCOMPARE(BytesOf(driver.m_snapshot)[28], quint8(0x08));
        QCOMPARE(BytesOf(driver.Quorv)[28], quint8(0));
        QVERIFY(!driver.Compare_Quorv2QuorvMem());
    }

    void sectorEdits()
    {
        Cq7Lcd driver(nullptr, m_settings);
        driver.Quorv = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 0);
        // All bits set, so each cleared one shows: 0xBF has lost bit 6, and 0x4F has lost bits 4,
        // 5 and 7. The other bits must survive.
        driver.Quorv.intTemp.alarmEnable = 0xFF;
        driver.Quorv.intTemp.alarmStatus = 0xFF;
        for (F32LE& c : driver.Quorv.calibCoef)
            c = 1.5f;
        driver.ClearCalibration();
        QCOMPARE(driver.Quorv.intTemp.alarmEnable, quint8(0xBF));
        QCOMPARE(driver.Quorv.intTemp.alarmStatus, quint8(0x4F));
        QCOMPARE(LayoutBytes(driver.Quorv).mid(120, 28), QByteArray(28, '\0'));

        LoggerRecord record;
        record.m_sampleCount = 10;
        record.m_interval = 60;
        // The recording is moved so that it ends now: 10 samples at 60 s put the start 600 s
        // earlier. The new start goes into both the record and the sector, which must agree.
        const QDateTime end = driver.RebaseStart(record);
        QVERIFY(qAbs(end.secsTo(QDateTime::currentDateTime())) <= 2);
        QCOMPARE(record.m_start.secsTo(end), 600);
        QCOMPARE(driver.Quorv.firstSampleTime.Get(), record.m_start);

        // Half of the 65008 bytes would be 32504 values; the expected count is two less. The
        // result is also stored in the sector's record count.
        driver.m_raw = QByteArray(512, '\0') + QByteArray(65008, '\x02');
        QCOMPARE(driver.CountSamples(), 32502);
        QCOMPARE(quint16(driver.Quorv.recordCount), quint16(32502));
    }

    void maxDurationText()
    {
        Cq7Lcd driver(nullptr, m_settings);
        driver.Quorv.capacity = 20216;
        // 20216 samples × 60 s = 1212960 s, which is 14 days (1209600 s) and 3360 s, or 56
        // minutes.
        QCOMPARE(driver.MaxDurationText(60, 1), QString("(=014d 00h56m00s max.)"));
        // The second argument divides the capacity: 10108 samples at 120 s last just as long as
        // 20216 at 60 s.
        QCOMPARE(driver.MaxDurationText(120, 2), QString("(=014d 00h56m00s max.)"));
        // A 0 counts as 1, so there is no division by zero.
        QCOMPARE(driver.MaxDurationText(60, 0), QString("(=014d 00h56m00s max.)"));
    }
};

QUORV_TEST_MAIN(TstCq7LcdDrive)
#include "tst_cq7lcddrive.moc"
} // namespace QUORV_TEST_UNIT
