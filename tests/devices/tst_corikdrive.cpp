// The box logger on its drive, with the logger double: finding the drive, reading the data file,
// writing a configuration over it, copying the logger's PDF beside it and the commands of its
// "SYSTEM" folder, each write staged in the home folder.
#include "testenv.h"

#include "loggerdouble.h"

#include "devices/orik/corik.h"

#include <QDir>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 2, 1), QTime(6, 0));

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

LoggerRecord RecordAt(const QString& dataPath)
{
    LoggerRecord record;
    record.m_dataPath = dataPath;
    return record;
}

QString Staging(const char* name) { return QuorvTest::HomeDir() + "/" + name; }

} // namespace

class TstCoRikDrive : public QObject
{
    Q_OBJECT

    AppSettings m_settings = QuietSettings();

private slots:
    void init() { qunsetenv("QUORV_DRIVES"); }

    void findDrive_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("oRik") << "oRik" << "LOGGER.QRV" << true;
        QTest::newRow("uDek") << "uDek" << "UDEK0001.QRV" << true;
        QTest::newRow("label in another case") << "ORIK" << "LOGGER.QRV" << false;
        QTest::newRow("label of a q7 family") << "q7Lcd" << "LOGGER.QRV" << false;
        QTest::newRow("lower-case extension") << "oRik" << "logger.qrv" << false;
        QTest::newRow("the partner brand's extension") << "oRik" << "LOGGER.JRV" << false;
        QTest::newRow("no data file") << "oRik" << "README.TXT" << false;
    }
    void findDrive()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(bool, found);
        LoggerDouble logger(label);
        logger.WriteDataFile(QByteArray(1024, '\0'), name);
        CoRik driver(nullptr, m_settings);
        driver.m_dataPath = "unchanged";
        QCOMPARE(driver.FindDrive(), found);
        QCOMPARE(driver.m_dataPath, found ? logger.DataPath() : QString("unchanged"));
    }

    void findDriveTakesTheFirstDrive()
    {
        LoggerDouble first("uDek");
        LoggerDouble second("oRik");
        first.WriteDataFile(QByteArray(1024, '\0'), "B.QRV");
        second.WriteDataFile(QByteArray(1024, '\0'), "A.QRV");
        CoRik driver(nullptr, m_settings);
        QVERIFY(driver.FindDrive());
        QCOMPARE(driver.m_dataPath, first.DataPath());
    }

    // The file through the cache; a recording logger has recorded up to now, a stopped one keeps
    // its stop time; the window is cleared.
    void readDriveFile_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("stopped") << false;
        QTest::newRow("recording") << true;
    }
    void readDriveFile()
    {
        QFETCH(bool, recording);
        LoggerDouble logger("oRik");
        ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, 3);
        SetBit(sector.status[0], ORikBit::Recording, recording);
        sector.reassessmentFlags = 1;
        sector.reassessmentStart = 1;
        sector.reassessmentStop = 2;
        logger.WriteDataFile(LoggerDouble::ORikDataFile(sector, {{1, 2}, {3, 4}, {5, 6}}));
        CoRik driver(nullptr, m_settings);
        QVERIFY(driver.ReadDriveFile(logger.DataPath()));
        QCOMPARE(driver.m_raw.size(), LoggerDouble::ORikDataFileSize);
        QCOMPARE(int(driver.Quorv.recordCount), 3);
        QCOMPARE(LayoutBytes(driver.Quorv).mid(528, 4), QByteArray(4, '\0'));
        QCOMPARE(LayoutBytes(driver.Quorv).mid(562, 4), QByteArray(4, '\0'));
        QVERIFY(qAbs(driver.m_readTime.secsTo(QDateTime::currentDateTime())) < 5);
        const QDateTime stop = driver.Quorv.endTime.Get();
        if (recording)
            QVERIFY(qAbs(stop.secsTo(QDateTime::currentDateTime())) < 5);
        else
            QCOMPARE(stop, kStart.addSecs(120));
        QCOMPARE(driver.m_fullCount, quint16(3));

        // A file shorter than the sector, or none, changes nothing.
        const QByteArray rawBefore = driver.m_raw;
        logger.WriteDataFile(QByteArray(795, '\x01'));
        QVERIFY(!driver.ReadDriveFile(logger.DataPath()));
        QVERIFY(!driver.ReadDriveFile(logger.FilePath("NONE.QRV")));
        QCOMPARE(driver.m_raw, rawBefore);
        QCOMPARE(int(driver.Quorv.recordCount), 3);
    }

    // The sector and the erased bytes up to the first sample: 1024 bytes, the recording gone.
    void writeConfig()
    {
        LoggerDouble logger("oRik");
        logger.WriteDataFile(LoggerDouble::ORikDataFile(LoggerDouble::ORikRecordingSector(kStart, 60, 50), {}));
        CoRik driver(nullptr, m_settings);
        driver.NewConfig();
        driver.Quorv.serial.SetText("OR2A000417");
        QVERIFY(driver.WriteConfig(logger.DataPath()));
        const QByteArray written = ReadBytes(logger.DataPath());
        QCOMPARE(written.size(), 1024);
        QCOMPARE(written.left(796), LayoutBytes(driver.Quorv));
        QCOMPARE(written.mid(796), QByteArray(228, char(0xFF)));
        QVERIFY(!QFile::exists(Staging("temp.qrv")));

        // A drive file that cannot be written leaves no staging file behind.
        QVERIFY(!driver.WriteConfig(logger.FilePath("MISSING/LOGGER.QRV")));
        QVERIFY(!QFile::exists(Staging("temp.qrv")));
    }

    // The PDF goes beside the data file under its name; a shorter PDF leaves nothing of a longer
    // old one behind it.
    void copyPdf()
    {
        LoggerDouble logger("oRik");
        logger.WriteDataFile(QByteArray(1024, '\xFF'), "BOX7.QRV");
        logger.WriteFile("BOX7.PDF", QByteArray(5000, 'o'));
        const QString local = QuorvTest::HomeDir() + "/temp.pdf";
        QVERIFY(QuorvTest::WriteTestFile(local, "%PDF-1.3 new\n%%EOF\n"));
        CoRik driver(nullptr, m_settings);
        QVERIFY(driver.CopyPdf(local, logger.DataPath()));
        QCOMPARE(logger.ReadFile("BOX7.PDF"), QByteArray("%PDF-1.3 new\n%%EOF\n"));
        QVERIFY(!driver.CopyPdf(QuorvTest::HomeDir() + "/none.pdf", logger.DataPath()));
        QCOMPARE(driver.SetPdfFile(local), quint32(19));
        QCOMPARE(driver.m_pdfSize, quint32(19));
        QCOMPARE(driver.m_pdfPath, local);
        QCOMPARE(driver.SetPdfFile(QuorvTest::HomeDir() + "/none.pdf"), quint32(0));
    }

    // "CMD.TXT" and the command in the drive's "SYSTEM" folder, which the double takes.
    void commands()
    {
        LoggerDouble logger("oRik");
        logger.WriteDataFile(QByteArray(1024, '\xFF'));
        CoRik driver(nullptr, m_settings);
        const LoggerRecord record = RecordAt(logger.DataPath());
        QVERIFY(driver.SendCommand(record, ".0C\r\n"));
        QCOMPARE(logger.SystemCommandFile(), QByteArray("CMD.TXT.0C\r\n"));
        QVERIFY(!QFile::exists(Staging("temp.cmd")));
        QVERIFY(logger.Answer());
        QCOMPARE(logger.Commands(), QStringList{".0C"});
        QVERIFY(logger.SystemCommandFile().isEmpty());
        QVERIFY(!logger.Answer());

        // A command file that cannot be written, then no "SYSTEM" folder: nothing sent, nothing
        // staged left behind, and the reason.
        QFile::remove(logger.FilePath("SYSTEM/CMD.TXT"));
        QVERIFY(QDir().mkpath(logger.FilePath("SYSTEM/CMD.TXT")));
        QVERIFY(!driver.SendCommand(record, ".0B00\r\n"));
        QVERIFY(!QFile::exists(Staging("temp.cmd")));
        QVERIFY2(driver.m_commandError.contains("command file"), qPrintable(driver.m_commandError));
        QVERIFY(QDir(logger.FilePath("SYSTEM")).removeRecursively());
        QVERIFY(!driver.SendCommand(record, ".0B00\r\n"));
        QVERIFY(!QFile::exists(Staging("temp.cmd")));
        QCOMPARE(driver.m_commandError,
                 "the logger's drive has no folder " + QFileInfo(logger.FilePath("SYSTEM")).absoluteFilePath());
    }

    // The computer's local time, each field as two hexadecimal digits of its plain value.
    void setClock()
    {
        LoggerDouble logger("uDek");
        logger.WriteDataFile(QByteArray(1024, '\xFF'));
        logger.SetClockOffset(-7200);
        CoRik driver(nullptr, m_settings);
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(driver.SendSetClock(RecordAt(logger.DataPath())));
        const QByteArray sent = logger.SystemCommandFile();
        QVERIFY(sent.startsWith("CMD.TXT.31"));
        QVERIFY(sent.endsWith("\r\n"));
        QCOMPARE(sent.size(), 7 + 17 + 2);
        QVERIFY(logger.Answer());
        QVERIFY(qAbs(logger.Clock().secsTo(before)) <= 2);
        const QDate today = before.date();
        QCOMPARE(sent.mid(16, 8), QString::asprintf("%02X%02X%02X%02X", today.dayOfWeek(), today.day(),
                                                     today.month(), today.year() - 2000)
                                       .toLatin1());
    }
};

QUORV_TEST_MAIN(TstCoRikDrive)
#include "tst_corikdrive.moc"
} // namespace QUORV_TEST_UNIT
