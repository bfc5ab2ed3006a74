// File > Open of a logger memory dump in Intel HEX form: the data file made beside it, by
// family, then opened; a file of that name is replaced only when the user agrees; a damaged or
// foreign dump leaves nothing behind.
#include <QApplication>

#include "testenv.h"

#include "../devices/firmwarefixture.h"
#include "../devices/loggerdouble.h"
#include "modalanswerer.h"

#include "app/cmainapp.h"
#include "export/recordfiles.h"
#include "export/savenames.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QSettings>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));
constexpr qsizetype kDumpStart = 0x10000;

const FirmwareFormat& DumpFormat() { return *FirmwareFormatFor(DeviceTypeQ7LcdMu, 1); }

// The logger's memory with the drive data file's sector at 0x10000 and its samples after the
// gap the family keeps between them.
QByteArray Memory(const QByteArray& dataFile, qsizetype sectorSize, qsizetype gap)
{
    QByteArray memory(DumpFormat().size, char(0xFF));
    memory.replace(kDumpStart, sectorSize, dataFile.left(sectorSize));
    const QByteArray rest = dataFile.mid(sectorSize, memory.size() - kDumpStart - sectorSize - gap - 2);
    memory.replace(kDumpStart + sectorSize + gap, rest.size(), rest);
    StoreChecksums(memory, DumpFormat());
    return memory;
}

QList<quint16> Words(int count)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << LoggerDouble::Word14(4.0 + 0.5 * i);
    return words;
}

} // namespace

class TestFirmwareHex : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    QString m_files;

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files + "/" + name;
        QuorvTest::WriteTestFile(path, bytes);
        return path;
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray Q7LcdDump()
    {
        const Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 300, 6);
        return Memory(LoggerDouble::DataFile(sector, Words(6)), 512, 0x6000);
    }

private slots:
    void init()
    {
        qunsetenv("QUORV_DRIVES");
        m_files = QDir::homePath() + "/dumps";
        QDir(m_files).removeRecursively();
        QDir().mkpath(m_files);
        QSettings store("Quorv", "QuorvManagerAdmin");
        store.clear();
        store.setValue("Settings/appVersion", "1.26.02");
        store.setValue("Settings/curveColor", 0xFF000000u);
        store.setValue("Settings/backgroundColor", 0xFFFFFFFFu);
        store.setValue("Settings/flagAutoUpgradeDisable", true);
        store.setValue("Settings/modeCelsius", true);
        m_window = std::make_unique<MainWindow>();
        m_window->m_app->m_timer1Sec->stop();
        m_window->m_timer->stop();
    }
    void cleanup() { m_window.reset(); }

    // The memory from 0x10000 on, without the family's gap between sector and samples, is the
    // logger's recording: saved as a data file named after the dump, whatever the case of its
    // extension, and opened.
    void dumpBecomesDataFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("memory");
        const Q7MuConfig mu = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 300, 6);
        const Q7LcdMuConfig lcdMu = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 300, 6);
        QTest::newRow("q7Lcd") << "q7lcd.HEX" << Q7LcdDump();
        QTest::newRow("q7Mu") << "q7mu.hex" << Memory(LoggerDouble::Q7MuDataFile(mu, Words(6)), 1024, 0x9800);
        QTest::newRow("q7LcdMu, nothing cut") << "q7lcdmu.hex"
                                              << Memory(LoggerDouble::DataFileMu(lcdMu, Words(6)), 1024, 0);
    }
    void dumpBecomesDataFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, memory);
        const QString dump = Write(name, FirmwareFixture::Hex(memory, DumpFormat()));
        ModalAnswerer answers;
        m_window->OpenFiles({dump});
        QCOMPARE(answers.m_texts, QStringList());
        const QString target = m_files + "/" + name.section('.', 0, 0) + ".qrv";
        QCOMPARE(QDir(m_files).entryList(QDir::Files), QStringList({name, target.section('/', -1)}));
        QCOMPARE(m_window->m_app->m_loggers.size(), 1);
        const LoggerRecord& record = m_window->m_app->m_loggers[0];
        QCOMPARE(record.m_dataPath, target);
        QCOMPARE(record.m_start, kStart);
        QCOMPARE(record.m_sampleCount, 6);
        QCOMPARE(record.m_values.value(0).value(0), 4.0);
        QCOMPARE(record.m_values.value(0).value(5), 6.5);
    }

    // An existing data file of the dump's name stays unless the user agrees to replace it.
    void existingFileNeedsConsent_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("keep") << int(QMessageBox::No) << false;
        QTest::newRow("replace") << int(QMessageBox::Yes) << true;
    }
    void existingFileNeedsConsent()
    {
        QFETCH(int, button);
        QFETCH(bool, replaced);
        const QString dump = Write("logger.hex", FirmwareFixture::Hex(Q7LcdDump(), DumpFormat()));
        const QString target = Write("logger.qrv", "someone's saved recording");
        ModalAnswerer answers;
        answers.m_button = QMessageBox::StandardButton(button);
        m_window->OpenFiles({dump});
        QVERIFY(answers.m_texts.value(0).startsWith("This file already exists. Replace it?"));
        QCOMPARE(Read(target) == "someone's saved recording", !replaced);
        QCOMPARE(m_window->m_app->m_loggers.size(), replaced ? 1 : 0);
        if (!replaced)
            QVERIFY(answers.m_texts.value(1).contains("the data file beside it was kept"));
        QCOMPARE(QDir(m_files).entryList(QDir::Files), QStringList({"logger.hex", "logger.qrv"}));
    }

    // A dump that is damaged, or whose memory holds no logger sector, writes nothing.
    void refusedDumpWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<QString>("reason");
        QByteArray damaged = FirmwareFixture::Hex(Q7LcdDump(), DumpFormat());
        damaged[30] = damaged[30] == '7' ? '8' : '7';
        QTest::newRow("record checksum") << damaged << "checksum";
        const QByteArray whole = FirmwareFixture::Hex(Q7LcdDump(), DumpFormat());
        const qsizetype recordStart = whole.lastIndexOf(':', 5000);
        QTest::newRow("cut inside a record") << whole.left(recordStart + 5) << "truncated";
        QTest::newRow("cut between records") << whole.left(recordStart) << "end record";
        QTest::newRow("erased memory") << QByteArray(":00000001FF\n") << "not a logger memory dump";
    }
    void refusedDumpWritesNothing()
    {
        QFETCH(QByteArray, hex);
        QFETCH(QString, reason);
        const QString dump = Write("bad.hex", hex);
        ModalAnswerer answers;
        m_window->OpenFiles({dump});
        QCOMPARE(answers.m_texts.size(), 1);
        QVERIFY2(answers.m_texts[0].contains(reason), qPrintable(answers.m_texts[0]));
        QCOMPARE(QDir(m_files).entryList(QDir::Files), QStringList{"bad.hex"});
        QVERIFY(m_window->m_app->m_loggers.isEmpty());
    }

    // A dump on a logger's drive has its data file in the save folder, where the other files of a
    // recording read from such a drive go, under the name of the recording's set there (a folder
    // per serial taken), numbered where a file there is another recording's, and known as written
    // for it; its own data file there is replaced without a question. With the save folder on the
    // drive as well, it is refused. The drive keeps its files.
    void dumpOnALoggersDrive_data()
    {
        QTest::addColumn<bool>("homeOnDrive");
        QTest::addColumn<quint8>("subFolder");
        QTest::addColumn<QByteArray>("there"); // a file under the set's name before the import
        QTest::addColumn<QString>("target");   // relative to the home path
        QTest::newRow("save folder elsewhere") << false << quint8(0) << QByteArray() << "LS9A123456_0000.qrv";
        QTest::newRow("a folder per serial")
            << false << quint8(1 << 2) << QByteArray() << "LS9A123456/LS9A123456_0000.qrv";
        QTest::newRow("another recording's file under the name")
            << false << quint8(0) << QByteArray("someone's saved recording") << "LS9A123456_0000_2.qrv";
        QTest::newRow("the recording's own file under the name")
            << false << quint8(0) << QByteArray("own") << "LS9A123456_0000.qrv";
        QTest::newRow("save folder on the drive") << true << quint8(0) << QByteArray() << QString();
    }
    void dumpOnALoggersDrive()
    {
        QFETCH(bool, homeOnDrive);
        QFETCH(quint8, subFolder);
        QFETCH(QByteArray, there);
        QFETCH(QString, target);
        CMainApp* app = m_window->m_app;
        LoggerDouble logger;
        logger.WriteDataFile(LoggerDouble::DataFile(LoggerDouble::RecordingSector("q7Lcd", kStart, 300, 3), Words(3)));
        logger.WriteFile("dump.hex", FirmwareFixture::Hex(Q7LcdDump(), DumpFormat()));
        QVERIFY(QMetaObject::invokeMethod(app, "Timer1Sec"));
        const QStringList drive = QDir(logger.RootPath()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        app->m_settings.subFolder = subFolder;
        app->m_settings.HomePath = homeOnDrive ? logger.RootPath().chopped(1) : m_files;
        const QString named = m_files + "/LS9A123456_0000.qrv";
        ModalAnswerer answers;
        if (there == "own")
            m_window->OpenFiles({logger.FilePath("dump.hex")});
        else if (!there.isEmpty())
            Write("LS9A123456_0000.qrv", there);
        m_window->OpenFiles({logger.FilePath("dump.hex")});
        QCOMPARE(QDir(logger.RootPath()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), drive);
        if (homeOnDrive) {
            QCOMPARE(answers.m_texts.size(), 1);
            QVERIFY2(answers.m_texts[0].contains("it would lie on a logger's drive"), qPrintable(answers.m_texts[0]));
            return;
        }
        QCOMPARE(answers.m_texts, QStringList());
        const LoggerRecord& record = app->m_loggers.last();
        QCOMPARE(record.m_dataPath, m_files + "/" + target);
        QCOMPARE(record.m_sampleCount, 6);
        const QString folder = QFileInfo(record.m_dataPath).path();
        QCOMPARE(app->m_writtenFiles.In(folder).value(PathKey(record.m_dataPath)), RecordingKey(record));
        const bool numbered = target.endsWith("_2.qrv");
        if (numbered)
            QCOMPARE(Read(named), there);
        QCOMPARE(QDir(folder).entryList({"*.qrv"}, QDir::Files).size(), numbered ? 2 : 1);
    }
};

QUORV_TEST_WIDGETS_MAIN(TestFirmwareHex)
#include "tst_firmwarehex.moc"
} // namespace QUORV_TEST_UNIT
