// q7LcdMu on its drive, with the logger double: finding the drive by its labels, reading the
// data file (with the calibration and model-name clean-ups), detection through the dispatch,
// command lines, replies with humidity, the clock check and the read-back verification after a
// configuration; the sector edits of the calibration tab, the bench and recover mode.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/drivecommon.h"
#include "devices/driverdispatch.h"
#include "devices/q7lcdmu/cq7lcdmu.h"

#include <QDir>

namespace QUORV_TEST_UNIT {

namespace {

using namespace Q7LcdMuBit;

// The recordings in these tests start here with a 60 s interval, so moment i lies i minutes later.
const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));

// An unreadable file gives an empty array, the same as an empty file.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed, and its bytes written out, when the helper returns, so a driver may read it
// straight afterwards.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The path is the one field that the command methods are given here, and it is enough for them to
// write CMD.TXT beside the data file.
LoggerRecord RecordAt(const QString& dataPath)
{
    LoggerRecord record;
    record.m_dataPath = dataPath;
    return record;
}

// Each moment is two words, temperature then humidity. Three moments give 20, 50, 21, 51, 22, 52,
// so a decoder that mixed up the channels would show at once.
QByteArray HumidityLogger(int records = 3)
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, quint16(records));
    QList<quint16> words;
    for (int r = 0; r < records; ++r)
        words << LoggerDouble::Word14(20.0 + r) << LoggerDouble::HumidityWord(50.0 + r);
    return LoggerDouble::DataFileMu(sector, words);
}

} // namespace

// Each test sets up a LoggerDouble as the drive, writes a data file to it and lets a real driver
// work on those files; the checks look at the driver's fields or at what it left on the drive.
class TstCq7LcdMuDrive : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();

    // The report on the computer's side. verification() copies it to the logger and later compares
    // the two.
    QString LocalPdf() const { return QuorvTest::HomeDir() + "/temp.pdf"; }

private slots:
    // Runs before each test and each data row, so a drive list left in the environment by an
    // earlier row or by the calling shell cannot decide what FindDrive sees.
    void init() { qunsetenv("QUORV_DRIVES"); }

    // Both the label and the file extension must fit. The file name itself is free, but the
    // extension is compared with its case, and vs4LcdMu takes .JRV instead of .QRV.
    void findDrive_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("q7LcdMu") << "q7LcdMu" << "LOGGER.QRV" << true;
        QTest::newRow("BrekT") << "brekTx" << "B0001.QRV" << true;
        QTest::newRow("Vs4LcdMu") << "vs4LcdMu" << "V.JRV" << true;
        QTest::newRow("Pelora-R") << "Pelora-R" << "P.QRV" << true;
        QTest::newRow("lower-case extension") << "q7LcdMu" << "logger.qrv" << false;
        QTest::newRow("Vs4LcdMu without .JRV") << "vs4LcdMu" << "V.QRV" << false;
        // The label of the sister model is a shorter form of this one's and must not be taken for
        // it.
        QTest::newRow("the q7Lcd's label") << "q7Lcd" << "LOGGER.QRV" << false;
    }
    void findDrive()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(bool, found);
        LoggerDouble logger(label);
        logger.WriteDataFile(HumidityLogger(), name);
        Cq7LcdMu driver(nullptr, m_settings);
        // The marker shows that a search without result leaves the path alone instead of emptying
        // it.
        driver.m_dataPath = "unchanged";
        QCOMPARE(driver.FindDrive(), found);
        QCOMPARE(driver.m_dataPath, found ? logger.DataPath() : QString("unchanged"));
    }

    // The detection road of the dispatch: driver, record filled and decoded, the PDF's date.
    void detection()
    {
        LoggerDouble logger("q7LcdMu");
        logger.WriteDataFile(HumidityLogger(3));
        logger.WritePdf(QDateTime(QDate(2026, 3, 2), QTime(9, 15, 30)));
        QObject owner;
        LoggerRecord record;
        auto* driver = new Cq7LcdMu(&owner, m_settings);
        // FindDrive has to come first: it sets m_dataPath, the path of the file that is then read
        // into the record.
        QVERIFY(driver->FindDrive());
        QVERIFY(ReadDriveIntoRecord(*driver, record));
        QCOMPARE(record.m_type, quint16(DeviceTypeQ7LcdMu));
        // Index 1 is the humidity channel: the second word of each of the three moments.
        QCOMPARE(record.m_values[1], (QList<double>{50.0, 51.0, 52.0}));
        QCOMPARE(record.m_pdfCreatedAt, QDateTime(QDate(2026, 3, 2), QTime(9, 15, 30)));
        QVERIFY(IsQ7Type(DeviceTypeQ7LcdMu));
    }

    // A coefficient set whose offset is implausible is dropped when the logger is read; BrekT
    // models with an internal thermistor take their blank; nothing changes on a short file.
    void readDriveFile_data()
    {
        // The columns with shown in their name are what the driver must hold after reading; the
        // others are written to the logger.
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint16>("version");
        QTest::addColumn<quint8>("sensor");
        QTest::addColumn<float>("c0");
        QTest::addColumn<QString>("shownModel");
        QTest::addColumn<quint8>("shownSensor");
        QTest::addColumn<float>("shownC0");
        // This row and the next enclose the limit for a plausible offset: 99.9 stays, 150 is
        // dropped and reads as 0.
        QTest::newRow("offset 150 dropped") << "q7LcdMu" << quint16(0x0508) << quint8(0x04) << 150.0f << "q7LcdMu"
                                            << quint8(0x04) << 0.0f;
        QTest::newRow("offset 99.9 kept") << "q7LcdMu" << quint16(0x0508) << quint8(0x04) << 99.9f << "q7LcdMu"
                                          << quint8(0x04) << 99.9f;
        // The missing blank is what marks the internal thermistor, so the name is corrected and
        // sensor 0x01 is kept.
        QTest::newRow("brekTE with a thermistor") << "brekTE" << quint16(0x0508) << quint8(0x01) << 1.0f << "brek TE"
                                                  << quint8(0x01) << 1.0f;
        // The same sensor byte under a name that already has its blank is changed to 0x02. The
        // spelling found in the logger therefore decides, before it is corrected.
        QTest::newRow("brek TE: the probe is external") << "brek TE" << quint16(0x0508) << quint8(0x01) << 1.0f
                                                        << "brek TE" << quint8(0x02) << 1.0f;
        // With version 0x0408 the sensor byte 0x04 of a brek T1 is replaced by 0x01; the
        // coefficient is left alone.
        QTest::newRow("old brek T1 firmware") << "brek T1" << quint16(0x0408) << quint8(0x04) << 1.0f << "brek T1"
                                              << quint8(0x01) << 1.0f;
    }
    void readDriveFile()
    {
        QFETCH(QString, model);
        QFETCH(quint16, version);
        QFETCH(quint8, sensor);
        QFETCH(float, c0);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, 0x01, kStart, 60, 2);
        sector.version = version;
        // Replaces the sensor 0x01 given to RecordingSectorMu with the one from the row.
        sector.SetSensor(sensor);
        sector.calibCoef[0] = c0;
        sector.calibCoef[1] = 0.5f;
        // The coefficients are marked valid in each row, so a cleared bit after reading must come
        // from the driver.
        SetBit(sector.intTemp.alarmStatus, CoefficientsValid, true);
        sector.vBatt = 300;
        sector.rBatt = 595;
        // An enabled window is written on purpose: reading from the drive must drop it, which the
        // end of 0 further down shows.
        SetBit(sector.status2, ReassessmentEnable, true);
        sector.reassessmentStart = 1;
        sector.reassessmentEnd = 2;
        LoggerDouble logger("q7LcdMu");
        logger.WriteDataFile(LoggerDouble::DataFileMu(sector, {100, 200}));
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(driver.ReadDriveFile(logger.DataPath()));
        QTEST(driver.Quorv.strDeviceName.Text(), "shownModel");
        QTEST(driver.Quorv.Sensor(), "shownSensor");
        QTEST(driver.Quorv.calibCoef[0].Get(), "shownC0");
        QFETCH(float, shownC0);
        // Dropping the coefficients also clears their valid bit. In the first row shownC0 is 0 and
        // the bit must be off; in the others it must still be on.
        QCOMPARE(TestBit(driver.Quorv.intTemp.alarmStatus, CoefficientsValid), shownC0 != 0.0f);
        QCOMPARE(int(driver.Quorv.battLevel), 100);
        QCOMPARE(int(driver.Quorv.reassessmentEnd), 0);
        QVERIFY(driver.m_readTime.isValid());

        // The sector read successfully above is kept for comparison, because a failed read must
        // not change it.
        const QByteArray before = LayoutBytes(driver.Quorv);
        // 900 bytes are too few for this logger's file, so the read has to fail before anything is
        // taken over.
        logger.WriteDataFile(QByteArray(900, '\0'));
        QVERIFY(!driver.ReadDriveFile(logger.DataPath()));
        QCOMPARE(LayoutBytes(driver.Quorv), before);
        QVERIFY(!driver.ReadDriveFile(logger.FilePath("NONE.QRV")));
    }

    // The reply: temperature in the display unit, the humidity of a humidity logger, the clock.
    void reply_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("humidity");
        QTest::addColumn<QDateTime>("clock");
        const QDateTime clock(QDate(2026, 12, 13), QTime(14, 5, 9));
        QTest::newRow("with humidity") << LoggerDouble::ReplyText(21.5, clock, 45.6) << true << "+21.50°C" << "45.60%"
                                       << clock;
        // The logger answers in Celsius and the driver converts for display: -3.0 * 1.8 + 32 =
        // 26.6. A reply without humidity leaves that text empty.
        QTest::newRow("without humidity, °F") << LoggerDouble::ReplyText(-3.0, clock) << false << "+26.60°F" << ""
                                              << clock;
        QTest::newRow("below zero") << LoggerDouble::ReplyText(-5.25, clock, 45.6) << true << "-5.25°C" << "45.60%"
                                    << clock;
        // The sign here is a plus followed by a minus, and the degree sign is missing. The shown
        // text must still be -5.25°C. The date is day, month, year: 13/12/26 is 13 December 2026.
        QTest::newRow("below zero, plain C") << QByteArray("+-5.25C\t45.60%\t13/12/26 14:05:09\r\n") << true
                                             << "-5.25°C" << "45.60%" << clock;
        // A reply that cannot be parsed still counts as read: the method returns true and keeps
        // the raw text, while the temperature, humidity and clock stay empty or invalid.
        QTest::newRow("unrecognised") << QByteArray(".31\r\n") << true << "" << "" << QDateTime();
    }
    void reply()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, celsius);
        LoggerDouble logger("q7LcdMu");
        logger.WriteDataFile(HumidityLogger());
        logger.WriteFile("CMD.TXT", text);
        // A copy, so that the unit chosen for this row does not reach the other tests through
        // m_settings.
        AppSettings settings = m_settings;
        settings.modeCelsius = celsius;
        Cq7LcdMu driver(nullptr, settings);
        QVERIFY(driver.ReadCommandReply(logger.DataPath()));
        QCOMPARE(driver.m_replyText, QString::fromUtf8(text));
        QTEST(driver.m_currentTempText, "temperature");
        QTEST(driver.m_currentHumText, "humidity");
        QTEST(driver.m_loggerClock, "clock");
        // With the drive gone the method must return false, which sets this case apart from a
        // reply that is there but not understood.
        logger.Unplug();
        QVERIFY(!driver.ReadCommandReply(logger.DataPath()));
    }

    // Where a command has a variant, the last character of its name in the first column is the
    // argument, as in clear1 or admin0; commands() takes it from there.
    void commands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("stop") << "stop" << QByteArray(".2000\r\n");
        QTest::newRow("turn off") << "off" << QByteArray(".04\r\n");
        QTest::newRow("refresh") << "refresh" << QByteArray(".39\r\n");
        QTest::newRow("admin on") << "admin1" << QByteArray(".3701\r\n");
        QTest::newRow("admin off") << "admin0" << QByteArray(".3700\r\n");
        QTest::newRow("RTD clear current") << "clear0" << QByteArray(".5300\r\n");
        QTest::newRow("RTD clear reference") << "clear1" << QByteArray(".5301\r\n");
        QTest::newRow("RTD calc current") << "calc0" << QByteArray(".5200\r\n");
        QTest::newRow("RTD calc reference") << "calc1" << QByteArray(".5201\r\n");
    }
    void commands()
    {
        QFETCH(QString, command);
        LoggerDouble logger("q7LcdMu");
        logger.WriteDataFile(HumidityLogger());
        Cq7LcdMu driver(nullptr, m_settings);
        const LoggerRecord record = RecordAt(logger.DataPath());
        // For the names without a digit toInt fails and gives 0, which does no harm because stop,
        // off and refresh take no argument.
        const int which = command.right(1).toInt();
        bool sent = false;
        if (command == "stop")
            sent = driver.SendStop(record);
        else if (command == "off")
            sent = driver.SendTurnOff(record);
        else if (command == "refresh")
            sent = driver.SendRefresh(record);
        else if (command.startsWith("admin"))
            sent = driver.SendAdminMode(record, which == 1);
        else if (command.startsWith("clear"))
            sent = driver.SendRtdClear(record, which);
        else
            sent = driver.SendRtdCalc(record, which);
        QVERIFY(sent);
        // The whole file is compared, so the command must be its sole content and end with CR LF.
        QTEST(logger.ReadFile("CMD.TXT"), "line");
    }

    // Written, re-read and compared as the configuration does it: the sector, the PDF and the
    // clock; a changed humidity level, PDF position, PDF or clock fails, the logger's own bytes
    // (the sensor byte, statistics and counters) do not.
    void verification_data()
    {
        // The offset is a byte of the sector to alter after writing, with -1 for none; fault names
        // a change outside the sector. Each row thus brings in at most one difference.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("passes");
        QTest::newRow("correct logger") << -1 << "" << true;
        // The offsets are computed from the structure, so the rows follow a change of the layout.
        // The first byte of intTemp is the sensor byte.
        QTest::newRow("sensor byte") << int(offsetof(Q7LcdMuConfig, intTemp)) << "" << true;
        QTest::newRow("humidity statistics") << int(offsetof(Q7LcdMuConfig, intHum) + offsetof(AlarmChannel, maxValue))
                                             << "" << true;
        QTest::newRow("RTD reading") << int(offsetof(Q7LcdMuConfig, RtdRef)) << "" << true;
        QTest::newRow("temperature threshold") << int(offsetof(Q7LcdMuConfig, intTemp) + offsetof(AlarmChannel, alarm))
                                               << "" << false;
        // Two bytes into the humidity alarm field, so that not just its beginning is covered by
        // the comparison.
        QTest::newRow("humidity threshold") << int(offsetof(Q7LcdMuConfig, intHum) + offsetof(AlarmChannel, alarm) + 2)
                                            << "" << false;
        QTest::newRow("second PDF block") << int(offsetof(Q7LcdMuConfig, pdf2) + 20) << "" << false;
        QTest::newRow("PDF differs") << -1 << "pdf" << false;
        QTest::newRow("clock 10 s off") << -1 << "clock" << false;
    }
    void verification()
    {
        QFETCH(int, offset);
        QFETCH(QString, fault);
        LoggerDouble logger("q7LcdMu");
        logger.WriteDataFile(HumidityLogger());
        Cq7LcdMu driver(nullptr, m_settings);
        // The sector is read first because the configuration writes back this same sector with
        // changes, not one built from nothing.
        QVERIFY(driver.FindDrive());
        QVERIFY(driver.ReadDriveFile(driver.m_dataPath));
        // A configuration starts a new recording over the erased memory.
        driver.Quorv.nbRec = 0;
        WriteBytes(LocalPdf(), "%PDF-1.3 configured report\n%%EOF\n");
        const LoggerRecord record = RecordAt(driver.m_dataPath);
        QVERIFY(driver.SendSetClock(record));
        // Lets the logger double process the command just sent. Verification later needs its
        // reply, since the clock is checked from CMD.TXT.
        QVERIFY(logger.Answer());
        QVERIFY(driver.CopyPdf(LocalPdf(), driver.m_dataPath));
        QVERIFY(driver.WriteConfig(driver.m_dataPath));
        QByteArray written = logger.ReadFile("LOGGER.QRV");
        QCOMPARE(written.size(), LoggerDouble::DataFileSize);
        // Behind the first 928 bytes the whole file must be erased, up to its end at 65520.
        // Samples left over there could be taken for part of the new recording.
        QCOMPARE(written.mid(928), QByteArray(65520 - 928, char(0xFF)));
        if (offset >= 0) {
            // Flipping the lowest bit changes the byte whatever its value, so no row can pass by
            // writing what was already there.
            written[offset] = char(written[offset] ^ 0x01);
            logger.WriteFile("LOGGER.QRV", written);
        }
        if (fault == "pdf")
            logger.WriteFile("LOGGER.PDF", "%PDF-1.3 another report\n%%EOF\n");
        // Replaces the reply with one whose clock is 10 s ahead of the double's own, which is more
        // than verification tolerates.
        if (fault == "clock")
            logger.WriteFile("CMD.TXT", LoggerDouble::ReplyText(23.45, logger.Clock().addSecs(10), 40.0));
        QTEST(VerifyConfiguration(driver, record.m_dataPath, LocalPdf()), "passes");
    }

    void calibrationAndBenchEdits()
    {
        LoggerDouble logger("q7LcdMu");
        logger.WriteDataFile(HumidityLogger(3));
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(driver.ReadDriveFile(logger.DataPath()));
        // A reference, so the checks below see each change the driver makes to its sector.
        Q7LcdMuConfig& s = driver.Quorv;
        // The bytes start with nearly all bits set, so both the bits that are cleared and those
        // that must stay can be seen.
        s.intTemp.alarmEnable = 0xEF;
        s.intTemp.alarmStatus = 0xFF;
        s.intHum.alarmStatus = 0xFF;
        for (F32LE& c : s.calibCoef)
            c = 1.0f;
        for (F32LE& c : s.humCalibCoef)
            c = 2.0f;
        driver.ClearCalibration();
        // 0xEF becomes 0xAF by losing bit 6. The temperature status goes from 0xFF to 0x4F, losing
        // the calibration bits 0xB0, and the humidity status loses bit 7 alone.
        QCOMPARE(int(s.intTemp.alarmEnable), 0xAF);
        QCOMPARE(int(s.intTemp.alarmStatus), 0x4F);
        QCOMPARE(int(s.intHum.alarmStatus), 0x7F);
        QCOMPARE(s.calibCoef[6].Get(), 0.0f);
        // The first two humidity coefficients are cleared and the third keeps its 2.0, so clearing
        // must not run over the whole array.
        QCOMPARE(s.humCalibCoef[1].Get(), 0.0f);
        QCOMPARE(s.humCalibCoef[2].Get(), 2.0f);

        // Recover mode counts the words before erased memory.
        QCOMPARE(driver.CountSamples(), 6);
        QCOMPARE(int(s.nbRec), 6);

        // The bench: the recording ends now, three moments of two words at one minute.
        LoggerRecord record;
        // RebaseStart works on a filled record. It moves the start so that the recording ends now:
        // 6 words / 2 channels * 60 s = 180 s before the end.
        driver.FillRecord(record);
        const QDateTime end = driver.RebaseStart(record);
        // One second of tolerance, because the clock may tick between the call and this
        // comparison.
        QVERIFY(qAbs(end.secsTo(QDateTime::currentDateTime())) <= 1);
        QCOMPARE(record.m_start.secsTo(end), 180);

        driver.SetDescriptionSuffix(record, "B2");
        QCOMPARE(record.m_description, QString("Test logger|B2"));
        // The text with this suffix is longer than the field in the sector, which must be cut to
        // 32 characters and not run into the bytes behind it.
        driver.SetDescriptionSuffix(record, QString(40, 'x'));
        QCOMPARE(s.strDeviceDescription.Text().size(), 32);
    }

    // Recover mode counts the words where the firmware records them: from byte 1024, before
    // 2.76 from byte 512, right after the first half of the sector.
    void countSamplesWhereTheFirmwareRecords_data()
    {
        // The version in the sector selects the place where the samples begin, so the same five
        // words must be found at either position.
        QTest::addColumn<quint16>("version");
        QTest::newRow("5.08, from byte 1024") << quint16(0x0508);
        QTest::newRow("before 2.76, from byte 512") << quint16(0x0113);
    }
    void countSamplesWhereTheFirmwareRecords()
    {
        QFETCH(quint16, version);
        // The sector claims 0 records, so a result of 5 can only come from counting the words
        // themselves.
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 0);
        sector.version = version;
        LoggerDouble logger("q7LcdMu");
        logger.WriteDataFile(LoggerDouble::DataFileMu(sector, QList<quint16>(5, LoggerDouble::Word14(4.5))));
        Cq7LcdMu driver(nullptr, m_settings);
        QVERIFY(driver.ReadDriveFile(logger.DataPath()));
        QCOMPARE(driver.CountSamples(), 5);
        QCOMPARE(int(driver.Quorv.nbRec), 5);
    }

    // The text depends on the memory size, the interval and the number of words per moment; days
    // are padded to three digits.
    void maxDurationText()
    {
        Cq7LcdMu driver(nullptr, m_settings);
        driver.NewConfig("q7LcdMuH");
        // Set after NewConfig, which fills the sector and could replace an earlier value.
        driver.Quorv.memSize = 36000;
        // 36000 words at 2 a moment, 60 s: 12 days 12 h.
        QCOMPARE(driver.MaxDurationText(60, 2), QString("(=012d 12h00m00s max.)"));
    }
};

// As the class is defined in this source file, moc's output for it is included right below.
QUORV_TEST_MAIN(TstCq7LcdMuDrive)
#include "tst_cq7lcdmudrive.moc"
} // namespace QUORV_TEST_UNIT
