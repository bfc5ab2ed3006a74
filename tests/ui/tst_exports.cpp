// The export commands, the batch exports, File > New, recover mode, reassessment and the PDF
// ranges from the graph, through the real window offscreen with real data files and the
// logger test double: names and places of the files, failures told and audited, the selection
// kept, every record keeping its own configuration, counts never read past the data.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "../pdf/pdftools.h"
#include "modalanswerer.h"

#include "app/cmainapp.h"
#include "dataview/configview.h"
#include "devices/driverdispatch.h"
#include "devices/orik/orikfiles.h"
#include "devices/q7lcd/q7lcdfiles.h"
#include "devices/q7lcdmu/q7lcdmufiles.h"
#include "devices/q7mu/q7mufiles.h"
#include "export/recordfiles.h"
#include "export/savenames.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "uafixture.h"

#include <QDir>
#include <QDirIterator>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTreeWidget>

#include <memory>
#include <numeric>

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
constexpr quint16 kNoReload = 1 << 14;

QList<quint16> Words(int count, double from = 20.0)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << LoggerDouble::Word14(from + 0.25 * i);
    return words;
}

Q7LcdConfig LcdSector(int count, const QString& serial, const QString& description)
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, quint16(count));
    sector.serial.SetText(serial);
    sector.description.SetText(description);
    sector.tripNumber = 3;
    return sector;
}

QByteArray LcdFile(int count, const QString& serial, const QString& description = "Cold room")
{
    const Q7LcdConfig sector = LcdSector(count, serial, description);
    return BuildQ7LcdSavedFile(sector, LoggerDouble::DataFile(sector, Words(count)), kStart.addDays(30), QString());
}

QByteArray MuFile(int count, const QString& serial)
{
    Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 120, quint16(count));
    sector.serial.SetText(serial);
    sector.description.SetText("Truck 9");
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << LoggerDouble::Word15(4.0 + 0.5 * i);
    return BuildQ7MuSavedFile(sector, LoggerDouble::Q7MuDataFile(sector, words), kStart.addDays(30), QString());
}

QByteArray ORikFile(int count, const QString& serial)
{
    ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 300, quint16(count));
    sector.serial.SetText(serial);
    sector.description.SetText("Freezer");
    QList<std::pair<quint16, quint16>> records;
    for (int i = 0; i < count; ++i)
        records << std::pair<quint16, quint16>{LoggerDouble::Word14(-18.0 + 0.1 * i), LoggerDouble::Word14(20.0)};
    return BuildORikSavedFile(sector, LoggerDouble::ORikDataFile(sector, records), kStart.addDays(30), QString());
}

QByteArray LcdMuFile(int records, const QString& serial)
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, quint16(records));
    sector.strDeviceSerial.SetText(serial);
    const QByteArray raw = LoggerDouble::DataFileMu(sector, Words(records, 3.0));
    return BuildQ7LcdMuSavedFile(sector, Q7LcdMuWords(raw, sector.SampleOffset(), records), kStart.addDays(30),
                                 QString(), Q7LcdMuNotes());
}

void StoreSettings()
{
    StoreWindowSettings({{"apparenceConfFrame", 1}});
}

// A logger's recording of count samples of the family from start, its serial and description (in
// that order in every family's name block) replaced by those given.
LoggerDouble::Recording NamedRecording(quint16 type, int count, const QByteArray& serial, const QByteArray& description,
                                       const QDateTime& start = kStart)
{
    LoggerDouble::Recording recording = LoggerDouble::RecordingOf(type, start, count);
    const qsizetype serialAt = recording.file.indexOf(ConfigView(type, recording.file).Serial().toLatin1());
    if (!serial.isEmpty())
        recording.file.replace(serialAt, 17, serial.leftJustified(17, '\0'));
    if (!description.isEmpty())
        recording.file.replace(serialAt + 17, 33, description.leftJustified(33, '\0'));
    return recording;
}

int Count(size_t logger) { return 5 + int(logger); }

// The recording on the logger's drive of the drive tests: serial DRIVE0001, description "Dock".
QByteArray DriveRecording(quint16 type)
{
    if (type == DeviceTypeQ7Lcd)
        return LoggerDouble::DataFile(LcdSector(10, "DRIVE0001", "Dock"), Words(10));
    return NamedRecording(type, 10, "DRIVE0001", "Dock").file;
}

QString DriveLabel(quint16 type) { return LoggerDouble::RecordingOf(type, kStart, 1).label; }

// The name that the drive recording's files take in the save folder: serial and trip.
QString DriveRecordingBase(quint16 type)
{
    const ConfigView sector(type, DriveRecording(type));
    return sector.Serial() + QString::asprintf("_%04u", sector.U16(ConfigAt::TripNumber));
}

// Every file and folder on a logger's drive, by its path there (a folder's with a "/" after it),
// with a file's bytes.
QMap<QString, QByteArray> DriveFiles(const LoggerDouble& logger)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(logger.RootPath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = path.mid(logger.RootPath().size());
        if (it.fileInfo().isDir())
            files[name + "/"] = QByteArray();
        else
            files[name] = QuorvTest::ReadTestFile(path);
    }
    return files;
}

// The drive holds the names it held, compared whatever their case as a FAT drive takes them, and
// each file byte for byte.
void CompareDrive(const LoggerDouble& logger, const QMap<QString, QByteArray>& before)
{
    const QMap<QString, QByteArray> now = DriveFiles(logger);
    const auto folded = [](const QMap<QString, QByteArray>& files) {
        QStringList names;
        for (const QString& name : files.keys())
            names << name.toLower();
        names.sort();
        return names;
    };
    QCOMPARE(folded(now), folded(before));
    for (auto file = before.begin(); file != before.end(); ++file)
        QVERIFY2(now.value(file.key()) == file.value(), qPrintable(file.key()));
}

} // namespace

class TestExports : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    QString m_home;
    QString m_files;

    void CoreTick() { QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec")); }
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }
    void Invoke(const char* slot) { QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot)); }
    Ui::MainWindow* Form() const { return m_window->ui; }
    QString Status() const { return m_window->statusBar()->currentMessage(); }
    QString Fixture(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files + "/" + name;
        QuorvTest::WriteTestFile(path, bytes);
        return path;
    }
    void LogIn(quint16 flags)
    {
        m_app->m_settings.modeUAEnable = 1;
        UserRecord user;
        user.login = "olsen";
        user.flags = flags | UserRecord::Active;
        m_app->m_userAdmin->m_enabled = true;
        m_app->m_userAdmin->m_users = {user};
        m_app->m_userAdmin->m_currentUser = 0;
        QFile::remove(m_app->m_userAdmin->AuditFilePath(QDate::currentDate()));
    }
    QString Audit() const { return AuditText::WithoutSeals(m_app->m_userAdmin->ReadAudit(QDate::currentDate())); }
    QStringList Files(const QString& folder, const QString& pattern) const
    {
        return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
    }
    // A plugged logger of the family (its drive labelled as DriveLabel gives) whose drive holds its
    // data file, its own PDF and a firmware upgrade's text, taken by the program; the drive's files
    // as they were.
    QMap<QString, QByteArray> PlugDriveLogger(LoggerDouble& logger, quint16 type = DeviceTypeQ7Lcd)
    {
        logger.WriteDataFile(DriveRecording(type));
        logger.WritePdf(kStart);
        logger.WriteFile("LOGGER.TXT", "firmware q7Lcd");
        const QMap<QString, QByteArray> files = DriveFiles(logger);
        CoreTick();
        WindowTick();
        return files;
    }
    // Tree selection of the records at these indexes, as a user's clicks make it; with rows, their
    // channel rows too, as a click and a shift-click over them select.
    void Select(const QList<int>& indexes, bool rows = false)
    {
        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        tree->clearSelection();
        for (int i : indexes) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            item->setSelected(true);
            for (int child = 0; rows && child < item->childCount(); ++child)
                item->child(child)->setSelected(true);
        }
        QCOMPARE(m_app->m_selection, QList<qint32>(indexes.begin(), indexes.end()));
    }
    // The files of a folder by name, with their bytes.
    QMap<QString, QByteArray> FolderFiles(const QString& folder) const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : Files(folder, "*"))
            files[name] = QuorvTest::ReadTestFile(folder + "/" + name);
        return files;
    }
    // The record taken last alone selected and current, as a click on it leaves it.
    void SelectLast()
    {
        const int last = int(m_app->m_loggers.size()) - 1;
        Form()->m_treeWidgetLogger->setCurrentItem(Form()->m_treeWidgetLogger->topLevelItem(last));
        Select({last});
        QCOMPARE(m_app->m_current, last);
    }
    // The files below a folder with the extension, by their paths relative to it.
    QStringList FilesBelow(const QString& folder, const QString& extension) const
    {
        QStringList files;
        QDirIterator it(folder, {"*" + extension}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        files.sort();
        return files;
    }
    // A logger of the recording plugged in, taken and, with the automation, saved.
    std::unique_ptr<LoggerDouble> Plug(const LoggerDouble::Recording& recording)
    {
        auto logger = std::make_unique<LoggerDouble>(recording.label);
        logger->WriteDataFile(recording.file);
        CoreTick();
        WindowTick();
        return logger;
    }
    void Unplug(std::unique_ptr<LoggerDouble>& logger)
    {
        logger.reset();
        CoreTick();
        WindowTick();
    }
    // The batch export that writer names ("Export Batch PDF", "Export Batch Text" or "Export Batch
    // Excel") of the selection; the extension of its files.
    QString ExportBatch(const QString& writer)
    {
        const QString extension = writer.endsWith("PDF") ? ".pdf" : writer.endsWith("Text") ? ".txt" : ".csv";
        Invoke(writer.endsWith("PDF")    ? "on_m_actionExportBatchPdf_triggered"
                   : writer.endsWith("Text") ? "on_m_actionExportBatchText_triggered"
                                             : "on_m_actionExportBatchExcel_triggered");
        return extension;
    }
    // The text typed on the Add / Edit Text bar and given with its button.
    void AddGraphText(const QString& text)
    {
        Invoke("AddEditText2Graph");
        Form()->m_lineEditAddEditText2Graph->setText(text);
        Invoke("on_m_pushButtonAddEditText2Graph_clicked");
    }
    // The graph's context menu at the middle of the graph, and its entry of that text.
    QAction* ContextEntry(const QString& text)
    {
        QWidget* graph = Form()->m_widgetGraph;
        for (QMenu* old : m_window->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
            delete old;
        emit graph->customContextMenuRequested(graph->rect().center());
        for (QMenu* menu : m_window->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
            for (QAction* action : menu->actions()) {
                if (action->text() == text)
                    return action;
            }
        }
        return nullptr;
    }
    void RestartProgram();

private slots:
    void init();
    void cleanup();
    void singleExportsIntoSaveFolder();
    void descriptionNamesTheExport();
    void exportFailuresAreToldAndAudited();
    void exportsNeedTheRight();
    void savePdfIntoACallersFolder();
    void savePdfOfSeveralLcdMu();
    void batchExportsBesideEachDataFile();
    void batchExportsOfLoggersIntoTheSaveFolder_data();
    void batchExportsOfLoggersIntoTheSaveFolder();
    void batchTakesEachRecordingOnce();
    void filesOfAnotherRecordingKeptApart();
    void loggerAndItsSavedFileInOneBatch_data();
    void loggerAndItsSavedFileInOneBatch();
    void restartedLoggersDataFileGoesWhereItsSetIs_data();
    void restartedLoggersDataFileGoesWhereItsSetIs();
    void dataFileReplacedOnTheUsersWordTakesNoOtherFile_data();
    void dataFileReplacedOnTheUsersWordTakesNoOtherFile();
    void saveAsExportIsTheRecordingsOwn();
    void sameRecordingWrittenAgainInPlace_data();
    void sameRecordingWrittenAgainInPlace();
    void recordingsOnALoggersDriveWriteNothingThere_data();
    void recordingsOnALoggersDriveWriteNothingThere();
    void aLoggersDriveChosenToSaveOnIsRefused_data();
    void aLoggersDriveChosenToSaveOnIsRefused();
    void aDriveTheDetectionPassesOverKeepsItsFiles_data();
    void aDriveTheDetectionPassesOverKeepsItsFiles();
    void aDrivesFileOpenedThroughALinkAfterItIsUnplugged_data();
    void aDrivesFileOpenedThroughALinkAfterItIsUnplugged();
    void newFiles_data();
    void newFiles();
    void recoverCountsAreLimitedToTheData();
    void recoverReassessTakesNewAlarmLevels();
    void reassessmentKeepsEachLoggersOwnConfiguration();
    void reassessmentModeReloadsAsItSays();
    void reassessmentEditorsShowTheSavedWindow();
    void reassessmentUpdateKeepsAnotherRecordingOnNo();
    void reportStartFromTheGraph();
    void pdfRangesFromTheGraph_data();
    void pdfRangesFromTheGraph();
};

void TestExports::init()
{
    qunsetenv("QUORV_DRIVES");
    m_home = QDir::homePath() + "/saves";
    m_files = QDir::homePath() + "/fixtures";
    QDir(m_home).removeRecursively();
    QDir(m_files).removeRecursively();
    QDir().mkpath(m_home);
    QDir().mkpath(m_files);
    StoreSettings();
    QDir(UaFixture::LocalFolder()).removeRecursively();
    m_window = std::make_unique<MainWindow>();
    m_app = m_window->m_app;
    StopWindowTimers(*m_window);
    m_app->m_settings.automtion = kNoReload;
    m_app->m_settings.HomePath = m_home;
    m_app->m_settings.subFolder = 0;
    m_app->m_settings.dataStatus = 0x0F;
}

// The program closed and started again with the same settings.
void TestExports::RestartProgram()
{
    const AppSettings settings = m_app->m_settings;
    m_window.reset();
    m_window = std::make_unique<MainWindow>();
    m_app = m_window->m_app;
    StopWindowTimers(*m_window);
    m_app->m_settings = settings;
}

void TestExports::cleanup()
{
    m_app->m_userAdmin->m_currentUser = -1;
    m_window.reset();
}

// Save Text, Save Excel and Save PDF of the current record: serial and time stamp in the save
// folder, "Saved:", an audit entry each, and the selection of two records as it was.
void TestExports::singleExportsIntoSaveFolder()
{
    m_window->OpenFiles({Fixture("a.qrv", LcdFile(4, "FIRST0001")), Fixture("b.qrv", LcdFile(6, "SECOND002"))});
    WindowTick();
    Select({0, 1});
    LogIn(UserRecord::Download);
    ModalAnswerer answers;
    Invoke("on_m_actionSaveTextFile_triggered");
    Invoke("on_m_actionSaveExcelFile_triggered");
    Invoke("on_m_actionSavePdfFile_triggered");
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    for (const char* extension : {".txt", ".csv", ".pdf"}) {
        const QStringList files = Files(m_home, QString("*") + extension);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(QString("^SECOND002_\\d{8}_\\d{6}\\") + extension + "$").match(files[0]).hasMatch(),
                 qPrintable(files[0]));
        QVERIFY2(Audit().contains("\nSave file: " + m_home + "/" + files[0] + "\n"), qPrintable(Audit()));
    }
    const QString pdf = m_home + "/" + Files(m_home, "*.pdf")[0];
    QCOMPARE(Status(), "Saved:" + pdf);
    const QString text = PdfTest::PdfText(pdf);
    QVERIFY2(text.contains("SECOND002") && !text.contains("FIRST0001"), qPrintable(text));
    // The text exports carry the selection's table: a column of each record.
    const QString txt = QString::fromLatin1(QuorvTest::ReadTestFile(m_home + "/" + Files(m_home, "*.txt")[0]));
    QVERIFY2(txt.contains("\tFIRST0001\tSECOND002\t"), qPrintable(txt));
    QCOMPARE(m_app->m_selection, QList<qint32>({0, 1}));
    QCOMPARE(m_app->m_current, 1);
}

// With sub-folder by description and names after "|", the part after it names the file in the
// folder of the part before; a part that sanitises to nothing leaves serial and stamp.
void TestExports::descriptionNamesTheExport()
{
    m_app->m_settings.subFolder = (1 << 3) | (1 << 4);
    m_window->OpenFiles({Fixture("a.qrv", LcdFile(4, "FIRST0001", "Cold room|Batch 7"))});
    WindowTick();
    Invoke("on_m_actionSaveTextFile_triggered");
    QVERIFY(QFileInfo::exists(m_home + "/Cold room/Batch 7.txt"));
    QCOMPARE(Status(), "Saved:" + m_home + "/Cold room/Batch 7.txt");

    m_window->OpenFiles({Fixture("b.qrv", LcdFile(4, "SECOND002", "Shelf|"))});
    WindowTick();
    Invoke("on_m_actionSaveExcelFile_triggered");
    QVERIFY(!QFileInfo::exists(m_home + "/Shelf/.csv"));
    QCOMPARE(Files(m_home + "/Shelf", "SECOND002_*.csv").size(), 1);
}

void TestExports::exportFailuresAreToldAndAudited()
{
    m_app->m_settings.HomePath = m_home + "/missing/deeper";
    m_window->OpenFiles({Fixture("a.qrv", LcdFile(4, "FIRST0001"))});
    WindowTick();
    LogIn(UserRecord::Viewer);
    ModalAnswerer answers;
    Invoke("on_m_actionSaveExcelFile_triggered");
    Invoke("on_m_actionSavePdfFile_triggered");
    QCOMPARE(answers.m_texts.size(), 2);
    for (const QString& text : answers.m_texts)
        QVERIFY2(text.startsWith("This home path doesn't exist: " + m_home + "/missing/deeper"), qPrintable(text));
    QCOMPARE(Audit().count("\nSave file failed: " + m_home + "/missing/deeper/FIRST0001_"), 2);
    QVERIFY(!Status().startsWith("Saved:"));
}

void TestExports::exportsNeedTheRight()
{
    m_window->OpenFiles({Fixture("a.qrv", LcdFile(4, "FIRST0001")), Fixture("b.qrv", LcdFile(4, "SECOND002"))});
    WindowTick();
    Select({0, 1});
    LogIn(UserRecord::Configure);
    ModalAnswerer answers;
    for (const char* slot : {"on_m_actionSaveTextFile_triggered", "on_m_actionSaveExcelFile_triggered",
                             "on_m_actionSavePdfFile_triggered", "on_m_actionExportBatchText_triggered",
                             "on_m_actionExportBatchPdf_triggered"})
        Invoke(slot);
    QVERIFY(QDir(m_home).entryList(QDir::Files).isEmpty());
    QCOMPARE(Files(m_files, "*.txt") + Files(m_files, "*.pdf"), QStringList());
    QVERIFY2(Audit().count("Access denied") == 5, qPrintable(Audit()));
}

// The production bench hands its own folder; a q7LcdMu may name the file itself.
void TestExports::savePdfIntoACallersFolder()
{
    const QString bench = m_files + "/bench";
    QDir().mkpath(bench);
    m_window->OpenFiles({Fixture("a.qrv", LcdFile(4, "FIRST0001"))});
    WindowTick();
    ModalAnswerer answers;
    m_window->SavePdf(bench);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    const QStringList files = Files(bench, "FIRST0001_*.pdf");
    QCOMPARE(files.size(), 1);
    QVERIFY(QDir(m_home).entryList(QDir::Files).isEmpty());
    // A q7Lcd takes a path ending in ".pdf" as a folder too: nothing is written under that name.
    m_window->SavePdf(bench + "/named.pdf");
    QVERIFY(!QFileInfo::exists(bench + "/named.pdf"));
    QCOMPARE(answers.m_texts.size(), 1);
}

// Two q7LcdMu recordings selected, one current: the multi-logger report under the model's name
// and its raw data beside it; with a q7Lcd among them nothing is written and the user is told.
void TestExports::savePdfOfSeveralLcdMu()
{
    m_window->OpenFiles({Fixture("m1.qrv", LcdMuFile(5, "MUSERIAL1")), Fixture("m2.qrv", LcdMuFile(6, "MUSERIAL2")),
                         Fixture("l.qrv", LcdFile(4, "FIRST0001"))});
    WindowTick();
    Select({0, 1});
    ModalAnswerer answers;
    Invoke("on_m_actionSavePdfFile_triggered");
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    const QStringList pdfs = Files(m_home, "q7LcdMu_*.pdf");
    QCOMPARE(pdfs.size(), 1);
    QVERIFY(QFileInfo::exists(m_home + "/" + QString(pdfs[0]).replace(".pdf", ".csv")));
    const QString text = PdfTest::PdfText(m_home + "/" + pdfs[0]);
    QVERIFY2(text.contains("MUSERIAL1") && text.contains("MUSERIAL2"), qPrintable(text));

    QDir(m_home).removeRecursively();
    QDir().mkpath(m_home);
    Select({0, 2});
    m_app->m_current = 0;
    Invoke("on_m_actionSavePdfFile_triggered");
    QCOMPARE(answers.m_texts.size(), 1);
    QVERIFY(QDir(m_home).entryList(QDir::Files).isEmpty());
}

// Three families' files of three extensions and a File > New record: each file beside its data
// file, the data files and paths untouched, the new record named as not written (nothing in the
// working folder), selection and current record as before.
void TestExports::batchExportsBesideEachDataFile()
{
    const QString lcd = Fixture("lcd.qrv", LcdFile(5, "FIRST0001"));
    const QString mu = Fixture("mu.qrv", MuFile(4, "MU0000001"));
    const QString oRik = Fixture("box.QRV", ORikFile(3, "BOX000001"));
    m_window->OpenFiles({lcd, mu, oRik});
    Invoke("on_m_actionNew_q7Lcd_triggered");
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 4);
    Select({0, 1, 2, 3});
    QTreeWidget* tree = Form()->m_treeWidgetLogger;
    tree->setCurrentItem(tree->topLevelItem(1), 0, QItemSelectionModel::NoUpdate);
    m_app->m_current = 1;
    const QByteArray before = QuorvTest::ReadTestFile(mu);
    const QString workingFolder = QDir::currentPath();
    LogIn(UserRecord::Download);

    ModalAnswerer answers;
    Invoke("on_m_actionExportBatchExcel_triggered");
    for (const QString& base : {"lcd", "mu", "box"})
        QVERIFY2(QFileInfo::exists(m_files + "/" + base + ".csv"), qPrintable(base));
    QCOMPARE(answers.m_texts.size(), 1);
    QVERIFY2(answers.m_texts[0].contains("save it first"), qPrintable(answers.m_texts[0]));
    QVERIFY(!QFileInfo::exists(workingFolder + "/.csv"));
    QCOMPARE(QuorvTest::ReadTestFile(mu), before);
    QCOMPARE(m_app->m_loggers[2].m_dataPath, oRik);
    QCOMPARE(m_app->m_selection, QList<qint32>({0, 1, 2, 3}));
    QCOMPARE(m_app->m_current, 1);
    QCOMPARE(Status(), "Saved:" + m_files + "/lcd.csv, " + m_files + "/mu.csv, " + m_files + "/box.csv");
    QVERIFY2(Audit().contains("\nSave file: " + m_files + "/mu.csv\n"), qPrintable(Audit()));
    // Each file holds its own recording, with the summary rows as label lines.
    const QString muText = QString::fromLatin1(QuorvTest::ReadTestFile(m_files + "/mu.csv"));
    QVERIFY2(muText.contains("MU0000001") || muText.count("\r\n") == 4 + 4 + 1, qPrintable(muText));
    QVERIFY2(!muText.contains("FIRST0001"), qPrintable(muText));

    Invoke("on_m_actionExportBatchPdf_triggered");
    for (const QString& base : {"lcd", "mu", "box"})
        QVERIFY2(QFileInfo::exists(m_files + "/" + base + ".pdf"), qPrintable(base));
    QVERIFY2(PdfTest::PdfText(m_files + "/mu.pdf").contains("MU0000001"), "the q7Mu report is its own");
    QCOMPARE(m_app->m_selection, QList<qint32>({0, 1, 2, 3}));
}

void TestExports::batchExportsOfLoggersIntoTheSaveFolder_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<QByteArray>>("serials"); // empty: the family's own
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<quint8>("subFolder");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("names"); // each logger's, relative to folder
    QTest::addColumn<bool>("reassessed");
    const quint8 afterBar = (1 << 3) | (1 << 4);
    QTest::newRow("two families") << QList<int>{DeviceTypeQ7Lcd, DeviceTypeORik} << QList<QByteArray>() << QByteArray()
                                  << afterBar << QString() << QStringList{"LS9A123456_0000", "OR2A000417_0000"}
                                  << false;
    QTest::newRow("three families")
        << QList<int>{DeviceTypeQ7LcdMu, DeviceTypeQ7Mu, DeviceTypeORik} << QList<QByteArray>() << QByteArray()
        << afterBar << QString() << QStringList{"LM9B000001_0000", "1M9A123456_0000", "OR2A000417_0000"} << false;
    // The first logger's recording reassessed in Recover Mode: its data file is still the
    // logger's own.
    QTest::newRow("three families, one reassessed")
        << QList<int>{DeviceTypeORik, DeviceTypeQ7Lcd, DeviceTypeQ7Mu} << QList<QByteArray>() << QByteArray()
        << afterBar << QString() << QStringList{"OR2A000417_0000", "LS9A123456_0000", "1M9A123456_0000"} << true;
    // One name from the description: the loggers after the first add their serials to it.
    QTest::newRow("three alike described")
        << QList<int>{DeviceTypeQ7Lcd, DeviceTypeQ7Mu, DeviceTypeQ7LcdMu} << QList<QByteArray>()
        << QByteArray("Store|Batch 7") << afterBar << "/Store"
        << QStringList{"Batch 7", "Batch 7_1M9A123456", "Batch 7_LM9B000001"} << false;
    // Neither serial nor description tells these apart: the batch numbers its second file.
    QTest::newRow("two of one serial") << QList<int>{DeviceTypeQ7Mu, DeviceTypeORik}
                                       << QList<QByteArray>{"SHARED01", "SHARED01"} << QByteArray() << afterBar
                                       << QString() << QStringList{"SHARED01_0000", "SHARED01_0000_2"} << false;
    // Names that differ only in case name one file on most volumes.
    QTest::newRow("serials differing in case")
        << QList<int>{DeviceTypeQ7Mu, DeviceTypeORik} << QList<QByteArray>{"Shared01", "SHARED01"} << QByteArray()
        << afterBar << QString() << QStringList{"Shared01_0000", "SHARED01_0000_2"} << false;
    // Each recording's own save folder, whichever record is current.
    QTest::newRow("serial folders")
        << QList<int>{DeviceTypeQ7Lcd, DeviceTypeQ7Mu, DeviceTypeORik} << QList<QByteArray>() << QByteArray()
        << quint8(1 << 2) << QString()
        << QStringList{"LS9A123456/LS9A123456_0000", "1M9A123456/1M9A123456_0000", "OR2A000417/OR2A000417_0000"}
        << false;
}

// Loggers of several families plugged in, each drive holding the data file LOGGER.QRV, the
// logger's own LOGGER.PDF and LOGGER.TXT, and a file opened from disk: every batch command
// leaves every drive as it was, byte for byte, writes each logger's file into its save folder
// under the automatic save's name and the opened file's beside it, none over another.
void TestExports::batchExportsOfLoggersIntoTheSaveFolder()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<QByteArray>, serials);
    QFETCH(QByteArray, description);
    QFETCH(quint8, subFolder);
    QFETCH(QString, folder);
    QFETCH(QStringList, names);
    QFETCH(bool, reassessed);
    m_app->m_settings.subFolder = subFolder;
    const QString opened = Fixture("opened.qrv", LcdFile(4, "FIRST0001"));
    m_window->OpenFiles({opened});
    std::vector<std::unique_ptr<LoggerDouble>> loggers;
    // Each recording's count tells its text export from the others'.
    for (const int type : types) {
        const LoggerDouble::Recording recording =
            NamedRecording(quint16(type), Count(loggers.size()), serials.value(qsizetype(loggers.size())), description);
        loggers.push_back(std::make_unique<LoggerDouble>(recording.label));
        loggers.back()->WriteDataFile(recording.file);
        loggers.back()->WritePdf(kStart);
        loggers.back()->WriteFile("LOGGER.TXT", "firmware " + recording.label.toLatin1());
        CoreTick();
    }
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), types.size() + 1);
    if (reassessed) {
        Form()->m_treeWidgetLogger->setCurrentItem(Form()->m_treeWidgetLogger->topLevelItem(1));
        WindowTick();
        Invoke("on_m_actionRecoverMode_triggered");
        Invoke("on_m_pushButtonRecoverModeReassess_clicked");
        CoreTick();
        WindowTick();
        QCOMPARE(m_app->m_loggers[1].m_connected, quint8(0));
        QCOMPARE(m_app->m_loggers.size(), types.size() + 1);
    }
    QList<int> all(types.size() + 1);
    std::iota(all.begin(), all.end(), 0);
    Select(all);
    QList<QMap<QString, QByteArray>> drives;
    for (const auto& logger : loggers)
        drives << DriveFiles(*logger);

    ModalAnswerer answers;
    const std::pair<const char*, QString> commands[] = {{"on_m_actionExportBatchPdf_triggered", ".pdf"},
                                                        {"on_m_actionExportBatchText_triggered", ".txt"},
                                                        {"on_m_actionExportBatchExcel_triggered", ".csv"}};
    for (const auto& [slot, extension] : commands) {
        Invoke(slot);
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        for (size_t n = 0; n < loggers.size(); ++n)
            QCOMPARE(DriveFiles(*loggers[n]), drives[qsizetype(n)]);
        QStringList expected;
        for (const QString& name : names)
            expected << name + extension;
        expected.sort();
        QCOMPARE(FilesBelow(m_home + folder, extension), expected);
        QStringList saved = {m_files + "/opened" + extension};
        for (qsizetype n = 0; n < names.size(); ++n) {
            const QString path = m_home + folder + "/" + names[n] + extension;
            saved << path;
            if (extension == ".pdf") {
                const QString text = PdfTest::PdfText(path);
                QVERIFY2(text.contains(m_app->m_loggers[n + 1].m_serial), qPrintable(path + ": " + text));
                continue;
            }
            const QString text = QString::fromLatin1(QuorvTest::ReadTestFile(path));
            const auto row = [](int number) { return "\r\n" + QString::number(number) + "\t000 "; };
            QVERIFY2(text.contains(row(Count(n))) && !text.contains(row(Count(n) + 1)), qPrintable(path + ": " + text));
        }
        QCOMPARE(Status(), "Saved:" + saved.join(", "));
        QVERIFY(QFileInfo::exists(m_files + "/opened" + extension));
    }
    QCOMPARE(m_app->m_selection, all);
}

// Two records and their channel rows selected, as a click and a shift-click over the tree leave
// them: each recording's file once, none numbered as a second logger's.
void TestExports::batchTakesEachRecordingOnce()
{
    m_window->OpenFiles({Fixture("a.qrv", LcdFile(4, "FIRST0001")), Fixture("b.qrv", MuFile(5, "MU0000001"))});
    WindowTick();
    Select({0, 1}, true);
    ModalAnswerer answers;
    Invoke("on_m_actionExportBatchPdf_triggered");
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(Files(m_files, "*.pdf"), QStringList({"a.pdf", "b.pdf"}));
    QCOMPARE(Status(), "Saved:" + m_files + "/a.pdf, " + m_files + "/b.pdf");
}

namespace {

// Each text export's rows, without its line of the moment.
QStringList TextRows(const QString& path)
{
    return QString::fromLatin1(QuorvTest::ReadTestFile(path)).split("\r\n").mid(1);
}

} // namespace

// A q7Lcd and a q7Mu of one serial and trip, downloaded one after the other with the automatic
// save of data file, texts and report: the second set takes "_2" whole, beside the first kept
// byte for byte, and the status line names its files. Each export of both writes each
// recording's files over its own set only, and the first logger's recording grown and
// downloaded again updates its own set in place.
void TestExports::filesOfAnotherRecordingKeptApart()
{
    m_app->m_settings.automtion = kNoReload | AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt
        | AppSettings::AutoSaveCsv | AppSettings::AutoSavePdf;
    const QStringList extensions = {".qrv", ".txt", ".csv", ".pdf"};
    const QString first = m_home + "/QL31121901_0000";
    const QString second = first + "_2";
    const auto set = [&](const QString& base) {
        QStringList paths;
        for (const QString& extension : extensions)
            paths << base + extension;
        return paths;
    };
    const auto contents = [&](const QString& base) {
        QList<QByteArray> bytes;
        for (const QString& path : set(base))
            bytes << QuorvTest::ReadTestFile(path);
        return bytes;
    };
    const auto samples = [](const QString& path) { return TextRows(path).filter(QRegularExpression("^\\d+\t000 ")).size(); };
    ModalAnswerer answers;
    auto lcd = Plug(NamedRecording(DeviceTypeQ7Lcd, 12, "QL31121901", QByteArray()));
    const QList<QByteArray> lcdFiles = contents(first);
    auto mu = Plug(NamedRecording(DeviceTypeQ7Mu, 6, "QL31121901", QByteArray()));
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(contents(first), lcdFiles);
    QCOMPARE(Status(), "Files have successfully been saved:" + set(second).join(", "));
    QCOMPARE(Files(m_home, "*"), QStringList({"QL31121901_0000.csv", "QL31121901_0000.pdf", "QL31121901_0000.qrv",
                                              "QL31121901_0000.txt", "QL31121901_0000_2.csv", "QL31121901_0000_2.pdf",
                                              "QL31121901_0000_2.qrv", "QL31121901_0000_2.txt"}));
    QCOMPARE(quint8(QuorvTest::ReadTestFile(second + ".qrv").at(1)), quint8(DeviceTypeQ7Mu));
    QCOMPARE(samples(first + ".txt"), 12);
    QCOMPARE(samples(second + ".txt"), 6);
    QVERIFY(PdfTest::PdfText(second + ".pdf").contains("q7Mu"));

    Select({0, 1});
    for (const char* slot : {"on_m_actionExportBatchPdf_triggered", "on_m_actionExportBatchText_triggered",
                             "on_m_actionExportBatchExcel_triggered"}) {
        Invoke(slot);
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        QCOMPARE(Files(m_home, "*").size(), 8);
    }
    QCOMPARE(Status(), "Saved:" + first + ".csv, " + second + ".csv");
    QCOMPARE(samples(first + ".txt"), 12);
    QCOMPARE(samples(second + ".txt"), 6);
    QCOMPARE(samples(first + ".csv"), 12);
    QCOMPARE(samples(second + ".csv"), 6);
    QVERIFY(!PdfTest::PdfText(first + ".pdf").contains("q7Mu"));
    QVERIFY(PdfTest::PdfText(second + ".pdf").contains("q7Mu"));

    const QList<QByteArray> muFiles = contents(second);
    Unplug(lcd);
    lcd = Plug(NamedRecording(DeviceTypeQ7Lcd, 14, "QL31121901", QByteArray()));
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    QCOMPARE(Status(), "Files have successfully been saved:" + set(first).join(", "));
    QCOMPARE(Files(m_home, "*").size(), 8);
    QCOMPARE(samples(first + ".txt"), 14);
    QCOMPARE(contents(second), muFiles);
}

void TestExports::loggerAndItsSavedFileInOneBatch_data()
{
    QTest::addColumn<bool>("loggerFirst");
    QTest::addColumn<QString>("homeEnd");
    QTest::newRow("logger first") << true << QString();
    QTest::newRow("file first") << false << QString();
    QTest::newRow("logger first, home path ending in /") << true << QString("/");
    QTest::newRow("file first, home path ending in /") << false << QString("/");
}

// A logger and the file its automatic save wrote, opened from the save folder, in one batch in
// either order: the two write two files, "_2" added to the second, and the status line names
// both; the data file stays as saved.
void TestExports::loggerAndItsSavedFileInOneBatch()
{
    QFETCH(bool, loggerFirst);
    QFETCH(QString, homeEnd);
    m_app->m_settings.HomePath = m_home + homeEnd;
    m_app->m_settings.automtion = kNoReload | AppSettings::AutoSaveQrv;
    const LoggerDouble::Recording recording = NamedRecording(DeviceTypeQ7Lcd, 7, QByteArray(), QByteArray());
    const QString saved = m_home + "/LS9A123456_0000";
    auto logger = Plug(recording);
    if (!loggerFirst) {
        Unplug(logger);
        Invoke("on_m_actionCloseAllFiles_triggered");
    }
    m_window->OpenFiles({saved + ".qrv"});
    if (!loggerFirst)
        logger = Plug(recording);
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 2);
    QCOMPARE(m_app->m_loggers[loggerFirst ? 1 : 0].m_dataPath, saved + ".qrv");
    const QByteArray data = QuorvTest::ReadTestFile(saved + ".qrv");
    Select({0, 1});
    ModalAnswerer answers;
    for (const QString extension : {".pdf", ".txt", ".csv"}) {
        Invoke(qPrintable("on_m_actionExportBatch" + QString(extension == ".pdf"   ? "Pdf"
                                                             : extension == ".txt" ? "Text"
                                                                                   : "Excel")
                          + "_triggered"));
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
        QCOMPARE(Files(m_home, "*" + extension),
                 QStringList({"LS9A123456_0000" + extension, "LS9A123456_0000_2" + extension}));
        QVERIFY2(Status() == "Saved:" + saved + extension + ", " + saved + "_2" + extension
                     || Status() == "Saved:" + saved + "_2" + extension + ", " + saved + extension,
                 qPrintable(Status()));
    }
    QCOMPARE(QuorvTest::ReadTestFile(saved + ".qrv"), data);
}

namespace {

constexpr quint16 kPdfOnly = AppSettings::AutoSavePdf;
constexpr quint16 kFourFiles =
    AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt | AppSettings::AutoSaveCsv | AppSettings::AutoSavePdf;
constexpr quint8 kNamesAfterBar = SubFolderBit::Description | SubFolderBit::NameAfterBar;
const QByteArray kRestartedSerial = "QL40000004";

// The names of a set's files with these extensions.
QStringList SetNames(const QString& base, const QStringList& extensions)
{
    QStringList names;
    for (const QString& extension : extensions)
        names << base + extension;
    return names;
}

QStringList AutoSaved(quint16 automation)
{
    return automation == kPdfOnly ? QStringList{".pdf"} : QStringList{".qrv", ".txt", ".csv", ".pdf"};
}

} // namespace

void TestExports::restartedLoggersDataFileGoesWhereItsSetIs_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<quint16>("automation");
    QTest::addColumn<QString>("writer"); // of the second recording's data file
    QTest::addColumn<bool>("described"); // files named by the description "Store|Box 4"
    QTest::addColumn<QString>("first");  // base of the first recording's set
    QTest::addColumn<QString>("second"); // and of the second's
    const QString trip = kRestartedSerial + "_0000";
    const auto addRow = [&](const LoggerDouble::Family& family, quint16 automation, const char* writer, bool described) {
        const QString second = !described ? trip + "_2" : automation == kPdfOnly ? "Box 4_" + kRestartedSerial : "Box 4_2";
        QTest::addRow("%s, automatic save of %s, %s%s", family.name, automation == kPdfOnly ? "the PDF" : "four files",
                      writer, described ? ", described" : "")
            << family.type << automation << QString(writer) << described << (described ? "Box 4" : trip) << second;
    };
    for (const quint16 automation : {kPdfOnly, kFourFiles}) {
        for (const LoggerDouble::Family& family : LoggerDouble::Families())
            addRow(family, automation, "File > Save", false);
        const LoggerDouble::Family lcd = LoggerDouble::Families().first();
        addRow(lcd, automation, "Save and Update Data", false);
        addRow(lcd, automation, "saved before configuring", false);
        addRow(lcd, automation, "File > Save", true);
    }
}

// One logger downloaded with the automatic save, then restarted on the same trip number and
// downloaded again: the second recording's set is numbered beside the first's. Its data file,
// saved by hand, goes where its set is, without a question; its next download and every export
// write into that set; the first recording's files stay byte for byte.
void TestExports::restartedLoggersDataFileGoesWhereItsSetIs()
{
    QFETCH(quint16, type);
    QFETCH(quint16, automation);
    QFETCH(QString, writer);
    QFETCH(bool, described);
    QFETCH(QString, first);
    QFETCH(QString, second);
    m_app->m_settings.automtion = kNoReload | automation;
    m_app->m_settings.subFolder = described ? kNamesAfterBar : 0;
    const QByteArray description = described ? "Store|Box 4" : QByteArray();
    const QString folder = m_home + (described ? "/Store" : "");
    const QDateTime restart = kStart.addDays(2);
    const QStringList autoSaved = AutoSaved(automation);
    ModalAnswerer answers(QMessageBox::No);
    auto logger = Plug(NamedRecording(type, 9, kRestartedSerial, description));
    const QMap<QString, QByteArray> firstFiles = FolderFiles(folder);
    QStringList names = SetNames(first, autoSaved);
    names.sort();
    QCOMPARE(firstFiles.keys(), names);
    const auto firstKept = [&] {
        const QMap<QString, QByteArray> now = FolderFiles(folder);
        for (auto file = firstFiles.begin(); file != firstFiles.end(); ++file)
            QVERIFY2(now.value(file.key()) == file.value(), qPrintable(file.key()));
    };
    Unplug(logger);
    logger = Plug(NamedRecording(type, 5, kRestartedSerial, description, restart));
    QVERIFY2(Status().endsWith(SetNames(folder + "/" + second, autoSaved).join(", ")), qPrintable(Status()));

    const QString dataFile = folder + "/" + second + ".qrv";
    if (writer == "File > Save") {
        Invoke("on_m_actionSave_triggered");
        QVERIFY2(Status().endsWith(dataFile), qPrintable(Status()));
    } else if (writer == "Save and Update Data") {
        Form()->m_actionReassessment->trigger();
        Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
        QCOMPARE(Status(), "Saved:" + dataFile);
    } else {
        logger->StartAnswering();
        Invoke("on_m_pushButtonConfigureLogger_clicked");
        QVERIFY2(answers.m_texts.value(0).contains(" are saved in " + dataFile + "."), qPrintable(answers.m_texts.join('|')));
        answers.m_texts.clear();
    }
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    names += SetNames(second, autoSaved);
    if (!names.contains(second + ".qrv"))
        names << second + ".qrv";
    names.sort();
    QCOMPARE(Files(folder, "*"), names);
    firstKept();

    // Downloaded again, its files are updated in its own set.
    Unplug(logger);
    logger = Plug(NamedRecording(type, 6, kRestartedSerial, description, restart));
    QVERIFY2(Status().endsWith(SetNames(folder + "/" + second, autoSaved).join(", ")), qPrintable(Status()));
    QCOMPARE(Files(folder, "*"), names);
    firstKept();

    SelectLast();
    for (const auto& [slot, extension] : {std::pair{"on_m_actionExportBatchPdf_triggered", ".pdf"},
                                          {"on_m_actionExportBatchText_triggered", ".txt"},
                                          {"on_m_actionExportBatchExcel_triggered", ".csv"}}) {
        Invoke(slot);
        QCOMPARE(Status(), "Saved:" + folder + "/" + second + extension);
    }
    firstKept();
    for (const auto& [slot, extension] : {std::pair{"on_m_actionSaveTextFile_triggered", ".txt"},
                                          {"on_m_actionSaveExcelFile_triggered", ".csv"},
                                          {"on_m_actionSavePdfFile_triggered", ".pdf"}}) {
        Invoke(slot);
        const QString saved = Status().mid(QString("Saved:").size());
        QVERIFY2(Status().startsWith("Saved:" + folder + "/"), qPrintable(Status()));
        if (described)
            QCOMPARE(saved, folder + "/" + second + extension);
    }
    firstKept();
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

void TestExports::dataFileReplacedOnTheUsersWordTakesNoOtherFile_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("restarted"); // the program, before the next download
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::addRow("%s, Save As over its data file", family.name) << family.type << QString("Save As") << false;
    QTest::newRow("q7Lcd, File > Save, its report beside its data file")
        << quint16(DeviceTypeQ7Lcd) << QString("File > Save") << false;
    QTest::newRow("q7Lcd, Save As over its data file, program restarted")
        << quint16(DeviceTypeQ7Lcd) << QString("Save As") << true;
    QTest::newRow("q7LcdMu, Save As over its data file, program restarted")
        << quint16(DeviceTypeQ7LcdMu) << QString("Save As") << true;
}

// The automatic save wrote a recording's data file, texts and report; the logger restarted on the
// same trip number. Its second recording saved by hand over the first one's data file, chosen in
// the Save As dialog, takes over none of the first one's other files: its next download writes
// its own set. File > Save, which asks about a data file alone under its name, does not offer to
// replace one that has files of its set beside it: it goes to the numbered name. The program
// restarted in between knows the first one's files still.
void TestExports::dataFileReplacedOnTheUsersWordTakesNoOtherFile()
{
    QFETCH(quint16, type);
    QFETCH(QString, road);
    QFETCH(bool, restarted);
    const QString first = m_home + "/" + kRestartedSerial + "_0000";
    const QString second = first + "_2";
    const QDateTime restart = kStart.addDays(2);
    m_app->m_settings.automtion = kNoReload | kFourFiles;
    ModalAnswerer answers(QMessageBox::Yes);
    auto logger = Plug(NamedRecording(type, 9, kRestartedSerial, QByteArray()));
    QMap<QString, QByteArray> others = FolderFiles(m_home);
    if (road == "Save As")
        others.remove(QFileInfo(first).fileName() + ".qrv");
    Unplug(logger);
    if (road == "File > Save")
        m_app->m_settings.automtion = kNoReload;
    logger = Plug(NamedRecording(type, 5, kRestartedSerial, QByteArray(), restart));
    if (road == "Save As") {
        // The dialog's own question on replacing the file comes while the first answerer is still
        // accepting the dialog: a second one says Yes to it.
        ModalAnswerer replace(QMessageBox::Yes);
        answers.m_path = replace.m_path = first + ".qrv";
        Invoke("on_m_actionSave_As_triggered");
        QCOMPARE(answers.m_fileDialogs + replace.m_fileDialogs, 1);
        QCOMPARE(Status(), "Saved:" + first + ".qrv");
    } else {
        Invoke("on_m_actionSave_triggered");
        QCOMPARE(Status(), "Saved:" + second + ".qrv");
    }
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));

    m_app->m_settings.automtion = kNoReload | kFourFiles;
    Unplug(logger);
    if (restarted)
        RestartProgram();
    logger = Plug(NamedRecording(type, 6, kRestartedSerial, QByteArray(), restart));
    QCOMPARE(Status(), "Files have successfully been saved:" + SetNames(second, AutoSaved(kFourFiles)).join(", "));
    SelectLast();
    Invoke("on_m_actionExportBatchPdf_triggered");
    QCOMPARE(Status(), "Saved:" + second + ".pdf");
    const QMap<QString, QByteArray> now = FolderFiles(m_home);
    for (auto file = others.begin(); file != others.end(); ++file)
        QVERIFY2(now.value(file.key()) == file.value(), qPrintable(file.key()));
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

// A report or text saved with Save As under the name of the recording's set is the recording's:
// its automatic save updates it in place, where another recording's would take "_2".
void TestExports::saveAsExportIsTheRecordingsOwn()
{
    const LoggerDouble::Recording recording = NamedRecording(DeviceTypeQ7Lcd, 9, kRestartedSerial, QByteArray());
    const QString base = m_home + "/" + kRestartedSerial + "_0000";
    ModalAnswerer answers;
    auto logger = Plug(recording);
    SelectLast();
    for (const char* extension : {".pdf", ".txt"}) {
        answers.m_path = base + extension;
        Invoke("on_m_actionSave_As_triggered");
        QCOMPARE(Status(), "Saved:" + base + extension);
    }
    m_app->m_settings.automtion = kNoReload | AppSettings::AutoSavePdf | AppSettings::AutoSaveTxt;
    Unplug(logger);
    logger = Plug(recording);
    QCOMPARE(Status(), "Files have successfully been saved:" + base + ".txt, " + base + ".pdf");
    QCOMPARE(Files(m_home, "*"), QStringList({kRestartedSerial + "_0000.pdf", kRestartedSerial + "_0000.txt"}));
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

void TestExports::sameRecordingWrittenAgainInPlace_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("described"); // files named by the description "Store|Box 4"
    for (const char* writer : {"automatic save of the texts and the PDF", "Export Batch PDF", "File > Save"}) {
        QTest::addRow("%s", writer) << QString(writer) << false;
        QTest::addRow("%s, described", writer) << QString(writer) << true;
    }
    // Without a description these name each file by the moment it is written.
    for (const char* writer : {"Save Text", "Save Excel", "Save PDF"})
        QTest::addRow("%s, described", writer) << QString(writer) << true;
}

// A plugged logger's recording written twice by one writer, with no data file beside its files
// but for File > Save's own: the second time updates the files of the first, under the same
// names; no "_2", no serial added.
void TestExports::sameRecordingWrittenAgainInPlace()
{
    QFETCH(QString, writer);
    QFETCH(bool, described);
    const bool automatic = writer.startsWith("automatic");
    m_app->m_settings.automtion =
        kNoReload | (automatic ? AppSettings::AutoSaveTxt | AppSettings::AutoSaveCsv | AppSettings::AutoSavePdf : 0);
    m_app->m_settings.subFolder = described ? kNamesAfterBar : 0;
    const QString folder = m_home + (described ? "/Store" : "");
    const LoggerDouble::Recording recording =
        NamedRecording(DeviceTypeQ7Lcd, 9, kRestartedSerial, described ? "Store|Box 4" : QByteArray());
    ModalAnswerer answers;
    auto logger = Plug(recording);
    const auto write = [&] {
        if (automatic) {
            Unplug(logger);
            logger = Plug(recording);
            return;
        }
        SelectLast();
        Invoke(writer == "Export Batch PDF" ? "on_m_actionExportBatchPdf_triggered"
                   : writer == "File > Save"    ? "on_m_actionSave_triggered"
                   : writer == "Save Text"      ? "on_m_actionSaveTextFile_triggered"
                   : writer == "Save Excel"     ? "on_m_actionSaveExcelFile_triggered"
                                                : "on_m_actionSavePdfFile_triggered");
    };
    if (!automatic)
        write();
    const QStringList once = Files(folder, "*");
    const QString status = Status();
    QVERIFY2(!once.isEmpty() && status.contains(folder + "/" + (described ? "Box 4." : kRestartedSerial + "_0000.")),
             qPrintable(status));
    write();
    QCOMPARE(Files(folder, "*"), once);
    QCOMPARE(Status(), status);
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
}

void TestExports::recordingsOnALoggersDriveWriteNothingThere_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("writer");
    const QList<const char*> writers{"Export Batch PDF",  "Export Batch Text",    "Export Batch Excel",
                                     "Add Text to Graph", "Save and Update Data", "File > Save"};
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (const char* road : {"File > Open", "File > Open, a second logger's", "Reassessment", "Recover, unplugged",
                                 "Recover, plugged back"}) {
            // The other families on the writers that go by the drive: the batch, the graph text.
            for (const char* writer : family.type == DeviceTypeQ7Lcd ? writers : writers.mid(0, 1) + writers.mid(3, 1))
                QTest::addRow("%s, %s: %s", family.name, road, writer) << family.type << QString(road) << QString(writer);
        }
    }
}

// A logger's recording that no longer counts as the logger's is judged by where its data file
// lies: the drive's file opened with File > Open while the logger is plugged, or a second
// logger's that waits behind the first of its kind, the logger's record reloaded from it by the
// reassessment, or reassessed in Recover Mode and its drive
// unplugged, then plugged back in. What each command writes for it goes into the save folder,
// as for the plugged logger beside it; the drive keeps every file byte for byte and gains no
// name, in any case of the letters.
void TestExports::recordingsOnALoggersDriveWriteNothingThere()
{
    QFETCH(quint16, type);
    QFETCH(QString, road);
    QFETCH(QString, writer);
    LoggerDouble logger(DriveLabel(type));
    const QMap<QString, QByteArray> drive = PlugDriveLogger(logger, type);
    QCOMPARE(m_app->m_loggers.size(), 1);
    int onDrive = 0; // the record of the drive's file that is no logger's now
    std::unique_ptr<LoggerDouble> second;
    QMap<QString, QByteArray> secondDrive;
    if (road == "File > Open") {
        m_window->OpenFiles({logger.DataPath()});
        onDrive = 1;
    } else if (road == "File > Open, a second logger's") {
        second = std::make_unique<LoggerDouble>(DriveLabel(type));
        secondDrive = PlugDriveLogger(*second, type);
        QCOMPARE(m_app->m_loggers.size(), 1);
        m_window->OpenFiles({second->DataPath()});
        onDrive = 1;
    } else if (road == "Reassessment") {
        Form()->m_actionReassessment->trigger();
    } else {
        Form()->m_actionRecoverMode->trigger();
        Invoke("on_m_pushButtonRecoverModeReassess_clicked");
        logger.Unplug();
        CoreTick();
        if (road == "Recover, plugged back") {
            QVERIFY(QDir().mkpath(logger.RootPath()));
            for (auto file = drive.begin(); file != drive.end(); ++file) {
                if (file.key().endsWith('/'))
                    QVERIFY(QDir().mkpath(logger.FilePath(file.key())));
                else
                    logger.WriteFile(file.key(), file.value());
            }
        }
    }
    CoreTick();
    WindowTick();
    const int records = road == "Recover, unplugged" ? 1 : 2;
    QCOMPARE(m_app->m_loggers.size(), records);
    QCOMPARE(m_app->m_loggers[onDrive].m_connected, quint8(0));
    QCOMPARE(m_app->m_loggers[onDrive].m_dataPath, (second ? *second : logger).DataPath());
    QList<int> all(records);
    std::iota(all.begin(), all.end(), 0);
    Select(all);
    QTreeWidget* tree = Form()->m_treeWidgetLogger;
    tree->setCurrentItem(tree->topLevelItem(onDrive), 0, QItemSelectionModel::NoUpdate);
    m_app->m_current = onDrive;

    ModalAnswerer answers;
    const QString base = DriveRecordingBase(type);
    if (writer.startsWith("Export Batch")) {
        const QString extension = ExportBatch(writer);
        QStringList expected{base + extension};
        if (records == 2)
            expected << base + "_2" + extension;
        QCOMPARE(Files(m_home, "*" + extension), expected);
    } else if (writer == "Add Text to Graph") {
        AddGraphText("Dock 4");
        // With its drive gone, the recording is told where Save As puts it.
        const QString notSaved = road == "Recover, unplugged"
            ? "Not saved (data file on a logger's drive, use Save As into " + m_home + "): "
            : "Not saved (connected logger, use Save As): ";
        QCOMPARE(Status().count(notSaved + m_app->m_loggers[onDrive].m_serial), records);
        QCOMPARE(Files(m_home, "*"), QStringList());
    } else if (writer == "Save and Update Data") {
        if (!Form()->m_actionReassessment->isChecked())
            Form()->m_actionReassessment->trigger();
        Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
        QCOMPARE(Files(m_home, "*"), QStringList{base + ".qrv"});
        QCOMPARE(m_app->m_loggers[onDrive].m_dataPath, m_home + "/" + base + ".qrv");
    } else {
        Invoke("on_m_actionSave_triggered");
        QCOMPARE(Files(m_home, "*"), QStringList{base + ".qrv"});
    }
    QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    if (road == "Recover, unplugged")
        QVERIFY(!QFileInfo::exists(logger.RootPath()));
    else
        CompareDrive(logger, drive);
    if (second)
        CompareDrive(*second, secondDrive);
}

void TestExports::aLoggersDriveChosenToSaveOnIsRefused_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("subFolder");
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (const char* writer : {"automatic save", "File > Save", "Save As", "Save and Update Data", "Save Text",
                                   "Save Excel", "Save PDF", "Export Batch Text", "Export Batch Excel",
                                   "Export Batch PDF"}) {
            QTest::addRow("%s, %s", family.name, writer) << family.type << QString(writer) << 0;
            QTest::addRow("%s, %s, a folder per serial", family.name, writer)
                << family.type << QString(writer) << int(SubFolderBit::Serial);
        }
    }
}

// A home path on a logger's drive, or a name chosen there in the Save As dialog: nothing is
// written onto the drive, not even a sub-folder of the save folder, and the user is told why.
void TestExports::aLoggersDriveChosenToSaveOnIsRefused()
{
    QFETCH(quint16, type);
    QFETCH(QString, writer);
    QFETCH(int, subFolder);
    LoggerDouble logger(DriveLabel(type));
    m_app->m_settings.subFolder = quint8(subFolder);
    if (writer != "Save As") {
        m_app->m_settings.HomePath = logger.RootPath().chopped(1);
        if (writer == "automatic save")
            m_app->m_settings.automtion |= AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt;
    }
    ModalAnswerer answers;
    answers.m_path = logger.FilePath("copy.qrv");
    const QMap<QString, QByteArray> drive = PlugDriveLogger(logger, type);
    QCOMPARE(m_app->m_loggers.size(), 1);
    Select({0});
    const QMap<QString, const char*> commands{{"File > Save", "on_m_actionSave_triggered"},
                                              {"Save As", "on_m_actionSave_As_triggered"},
                                              {"Save and Update Data", "on_m_pushButtonReassessmentUpdateData_clicked"},
                                              {"Save Text", "on_m_actionSaveTextFile_triggered"},
                                              {"Save Excel", "on_m_actionSaveExcelFile_triggered"},
                                              {"Save PDF", "on_m_actionSavePdfFile_triggered"},
                                              {"Export Batch Text", "on_m_actionExportBatchText_triggered"},
                                              {"Export Batch Excel", "on_m_actionExportBatchExcel_triggered"},
                                              {"Export Batch PDF", "on_m_actionExportBatchPdf_triggered"}};
    if (commands.contains(writer))
        Invoke(commands[writer]);
    CompareDrive(logger, drive);
    QCOMPARE(answers.m_texts.size(), 1);
    QVERIFY2(answers.m_texts[0].contains("it would lie on a logger's drive"), qPrintable(answers.m_texts[0]));
    QCOMPARE(Files(m_home, "*"), QStringList());
}

void TestExports::aDriveTheDetectionPassesOverKeepsItsFiles_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QStringList>("names"); // the drive's data files, the logger's first
    QTest::addColumn<QString>("writer");
    const std::pair<const char*, QStringList> drives[] = {
        {"a saved copy sorting first", {"LOGGER.QRV", "DRIVE0001_0002.qrv"}},
        {"a copy of another name", {"LOGGER.QRV", "a_copy.qrv"}},
        {"lower-case names", {"logger.qrv"}},
    };
    for (const LoggerDouble::Family& family : LoggerDouble::Families()) {
        for (const auto& [drive, names] : drives) {
            for (const char* writer : {"Export Batch PDF", "Add Text to Graph", "automatic save"})
                QTest::addRow("%s, %s: %s", family.name, drive, writer) << family.type << names << QString(writer);
        }
    }
}

// A drive under a logger's label whose logger the detection passes over, since a copy of ours
// sorts before the logger's data file or the names show in lower case, is a logger's drive all
// the same: its file opened with File > Open has its batch in the save folder and its graph text
// not saved there, and a home path on it takes none of the automatic save's files of another
// logger. The drive keeps every file byte for byte and gains no name.
void TestExports::aDriveTheDetectionPassesOverKeepsItsFiles()
{
    QFETCH(quint16, type);
    QFETCH(QStringList, names);
    QFETCH(QString, writer);
    LoggerDouble drive(DriveLabel(type));
    const QByteArray data = DriveRecording(type);
    drive.WriteFile(names.first(), data);
    for (const QString& copy : names.mid(1))
        drive.WriteFile(copy, LoggerDouble::SavedFileOf(type, data, kStart.addDays(30)));
    drive.WriteFile(QString(names.first()).replace(".QRV", ".PDF").replace(".qrv", ".pdf"), "%PDF-1.3 the logger's");
    const QMap<QString, QByteArray> files = DriveFiles(drive);
    CoreTick();
    WindowTick();
    ModalAnswerer answers;
    if (writer == "automatic save") {
        m_app->m_settings.HomePath = drive.RootPath().chopped(1);
        m_app->m_settings.automtion |= AppSettings::AutoSaveQrv | AppSettings::AutoSaveTxt | AppSettings::AutoSaveCsv
            | AppSettings::AutoSavePdf;
        // Another family's logger, taken whatever the detection made of the drive.
        const auto other = Plug(NamedRecording(type == DeviceTypeQ7Mu ? DeviceTypeQ7Lcd : DeviceTypeQ7Mu, 10,
                                               "OTHER0001", "Dock"));
        QCOMPARE(answers.m_texts.size(), 1);
        QCOMPARE(answers.m_texts[0].count("it would lie on a logger's drive"), 4);
    } else {
        m_window->OpenFiles({drive.FilePath(names.first())});
        WindowTick();
        const int opened = int(m_app->m_loggers.size()) - 1;
        QCOMPARE(m_app->m_loggers[opened].m_dataPath, drive.FilePath(names.first()));
        Select({opened});
        m_app->m_current = opened;
        if (writer == "Export Batch PDF") {
            ExportBatch(writer);
            QCOMPARE(Files(m_home, "*.pdf"), QStringList{DriveRecordingBase(type) + ".pdf"});
        } else {
            AddGraphText("Dock 4");
            QCOMPARE(Status(), "Not saved (connected logger, use Save As): " + m_app->m_loggers[opened].m_serial);
        }
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    }
    CompareDrive(drive, files);
}

void TestExports::aDrivesFileOpenedThroughALinkAfterItIsUnplugged_data()
{
    QTest::addColumn<QString>("writer");
    for (const char* writer : {"Export Batch PDF", "Export Batch Text", "Export Batch Excel", "Add Text to Graph",
                               "a file beside it"})
        QTest::newRow(writer) << QString(writer);
}

// A logger's data file opened through a link to its drive's folder, the drive then unplugged: the
// link dangles, and the recording is judged as while the drive was there. The batch writes into
// the save folder, and the graph text, not saved, names that folder as the one Save As saves into;
// a file beside it named through the same link lies on the drive too.
void TestExports::aDrivesFileOpenedThroughALinkAfterItIsUnplugged()
{
    QFETCH(QString, writer);
    auto logger = std::make_unique<LoggerDouble>();
    PlugDriveLogger(*logger);
    const QString link = m_files + "/drive";
    QVERIFY(QFile::link(logger->RootPath(), link));
    m_window->OpenFiles({link + "/LOGGER.QRV"});
    Unplug(logger);
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(m_app->m_loggers[0].m_dataPath, link + "/LOGGER.QRV");
    Select({0});
    m_app->m_current = 0;
    ModalAnswerer answers;
    const QString base = DriveRecordingBase(DeviceTypeQ7Lcd);
    if (writer.startsWith("Export Batch")) {
        const QString extension = ExportBatch(writer);
        QCOMPARE(Files(m_home, "*"), QStringList{base + extension});
        QVERIFY2(answers.m_texts.isEmpty(), qPrintable(answers.m_texts.join('|')));
    } else if (writer == "a file beside it") {
        // What a home path or a name typed through the same link would write there.
        QVERIFY(m_app->m_loggerDrives.Hold(link + "/COPY.qrv"));
        QVERIFY(m_app->m_loggerDrives.Hold(link + "/saves/COPY.qrv"));
        QVERIFY(!m_app->m_loggerDrives.Hold(m_files + "/COPY.qrv"));
    } else {
        AddGraphText("Dock 4");
        QCOMPARE(Status(), "Not saved (data file on a logger's drive, use Save As into " + m_home + "): DRIVE0001");
        QCOMPARE(Files(m_home, "*"), QStringList());
    }
}

void TestExports::newFiles_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    QTest::newRow("q7LcdSu") << "on_m_actionNew_q7Lcd_triggered" << "q7LcdSu" << 17;
    for (const char* model : {"q7LcdMu", "q7LcdMuH", "q7LcdMuE", "q7LcdMuEL", "q7LcdMuC"})
        QTest::newRow(model) << QString("on_m_actionNew_%1_triggered").arg(model) << model << 18;
    for (const char* model : {"q7", "q7Mu", "q7MuH"})
        QTest::newRow(model) << QString("on_m_actionNew_%1_triggered").arg(model) << model << 16;
    // The V5 models are the firmware 5 sectors of the same model names.
    QTest::newRow("q7MuV5") << "on_m_actionNew_q7MuV5_triggered" << "q7Mu" << 16;
    QTest::newRow("q7MuHV5") << "on_m_actionNew_q7MuHV5_triggered" << "q7MuH" << 16;
    QTest::newRow("uDek") << "on_m_actionNew_oRik_triggered" << "uDek" << 33;
}

// Each entry adds a record of its model at the end, current, empty, without a file; two in a
// row add two.
void TestExports::newFiles()
{
    QFETCH(QString, slot);
    QFETCH(QString, model);
    QFETCH(int, type);
    m_window->OpenFiles({Fixture("a.qrv", LcdFile(4, "FIRST0001"))});
    WindowTick();
    for (int n = 2; n <= 3; ++n) {
        Invoke(slot.toLatin1().constData());
        WindowTick();
        QCOMPARE(m_app->m_loggers.size(), n);
        QCOMPARE(m_app->m_current, n - 1);
        const LoggerRecord& record = m_app->m_loggers.last();
        QCOMPARE(record.m_deviceName, model);
        QCOMPARE(int(record.m_type), type);
        QCOMPARE(record.m_sampleCount, 0);
        QVERIFY(record.m_dataPath.isEmpty());
        QCOMPARE(record.m_connected, quint8(0));
        QVERIFY(DriverObject(record) && DriverObject(record) != DriverObject(m_app->m_loggers[n - 2]));
        QCOMPARE(Form()->m_lineEditConfDeviceName->text(), model);
        QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), n);
    }
}

// A logger whose sector counts no samples while its memory holds 1000: Recover counts them;
// typed counts are taken within the data, limited beyond it, refused when not above 0; a new
// start moves every sample time and counts again.
void TestExports::recoverCountsAreLimitedToTheData()
{
    LoggerDouble logger;
    const Q7LcdConfig sector = LcdSector(0, "LOST00001", "Lost count");
    logger.WriteDataFile(LoggerDouble::DataFile(sector, Words(1000)));
    logger.WritePdf(kStart);
    QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(m_app->m_loggers[0].m_sampleCount, 0);

    Form()->m_actionRecoverMode->trigger();
    QVERIFY(!Form()->m_groupBoxRecoverMode->isHidden());
    QTableWidget* table = Form()->m_tableWidgetRecoverMode;
    QCOMPARE(table->item(0, 1)->text(), QString("0"));
    QCOMPARE(table->item(1, 1)->text(), QString("01/01/2026 00:00:00"));
    Invoke("on_m_pushButtonRecoverMode_clicked");
    const LoggerRecord& record = m_app->m_loggers[0];
    QCOMPARE(record.m_sampleCount, 1000);
    QCOMPARE(record.m_values.value(0).size(), 1000);
    QCOMPARE(table->item(0, 1)->text(), QString("1000"));

    table->item(0, 1)->setText("500");
    QCOMPARE(record.m_values.value(0).size(), 500);
    QCOMPARE(table->item(0, 1)->text(), QString("500"));

    // Limited to the samples before erased memory, none of it shown as samples.
    const int held = 1000;
    table->item(0, 1)->setText("70000");
    QCOMPARE(record.m_sampleCount, held);
    QCOMPARE(table->item(0, 1)->text(), QString::number(held));
    QVERIFY2(Status().contains(QString::number(held)), qPrintable(Status()));

    ModalAnswerer answers;
    for (const char* typed : {"-5", "0", "many"}) {
        table->item(0, 1)->setText(typed);
        QCOMPARE(record.m_sampleCount, held);
        QCOMPARE(table->item(0, 1)->text(), QString::number(held));
    }
    QCOMPARE(answers.m_texts.size(), 3);

    table->item(1, 1)->setText("01/01/2026 01:00:00");
    QCOMPARE(record.m_sampleCount, 1000);
    QCOMPARE(record.m_start, kStart.addSecs(3600));
    QCOMPARE(record.m_times.value(0).value(0), double(kStart.addSecs(3600).toSecsSinceEpoch()));
    table->item(1, 1)->setText("yesterday");
    QCOMPARE(record.m_start, kStart.addSecs(3600));
    QCOMPARE(answers.m_texts.size(), 4);

    // The recovered recording saves and reopens with its count.
    Invoke("on_m_actionSave_triggered");
    const QStringList saved = Files(m_home, "*.qrv");
    QCOMPARE(saved.size(), 1);
    m_window->OpenFiles({m_home + "/" + saved[0]});
    QCOMPARE(m_app->m_loggers.last().m_sampleCount, 1000);
    QCOMPARE(m_app->m_loggers.last().m_start, kStart.addSecs(3600));
}

// "Reassess" after lowering the high alarm level on the Configure tab: the samples above it are
// counted, the level shows as reached, and the record is an opened file out of recover mode.
void TestExports::recoverReassessTakesNewAlarmLevels()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerDouble::DataFile(LcdSector(10, "ALARM0001", "Shelf"), Words(10)));
    logger.WritePdf(kStart);
    QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
    WindowTick();
    const LoggerRecord& record = m_app->m_loggers[0];
    constexpr int kHigh = 1;
    QCOMPARE(record.m_alarms[0].counters[kHigh], 0);
    Form()->m_actionRecoverMode->trigger();

    Form()->m_checkBoxConfAlarm_IT_H->click();
    Form()->m_spinBoxConfAlarm_IT_H->setValue(21.0);
    Invoke("on_m_spinBoxConfAlarm_IT_H_editingFinished");
    Invoke("on_m_pushButtonRecoverModeReassess_clicked");
    // 21.25 to 22.25 °C: five samples above the level.
    QCOMPARE(record.m_alarms[0].counters[kHigh], 5);
    QVERIFY(record.m_alarms[0].flags & (1 << (8 + kHigh)));
    QCOMPARE(record.m_alarms[0].thresholds[kHigh], 21.0);
    QCOMPARE(record.m_connected, quint8(0));
    QCOMPARE(record.m_recoverMode, quint8(0));
    QVERIFY(Form()->m_groupBoxRecoverMode->isHidden());
    QCOMPARE(record.m_values.value(0).size(), 10);
}

// Three loggers of three families, each with its own serial, description and alarm levels: one
// window applied to all saves each in its own file, reloads each with the window, and leaves
// every configuration its own.
void TestExports::reassessmentKeepsEachLoggersOwnConfiguration()
{
    m_window->OpenFiles({Fixture("lcd.qrv", LcdFile(10, "FIRST0001")), Fixture("mu.qrv", MuFile(10, "MU0000001")),
                         Fixture("box.qrv", ORikFile(10, "BOX000001"))});
    WindowTick();
    QList<LoggerRecord> before = m_app->m_loggers;
    Select({0});
    Form()->m_actionReassessment->trigger();
    QVERIFY(Form()->m_actionReassessment->isChecked());
    QCOMPARE(Form()->m_tabWidget->currentWidget(), Form()->m_graph);
    QVERIFY(!Form()->m_groupBoxReassessment->isHidden());

    Form()->m_checkBoxReassessmentStart->click();
    Form()->m_dateTimeEditReassessmentStart->setDateTime(kStart.addSecs(2 * 60));
    Invoke("on_m_pushButtonReassessmentApplyToAll_clicked");

    QCOMPARE(m_app->m_selection, QList<qint32>({0, 1, 2}));
    QVERIFY(!Form()->m_actionReassessment->isChecked());
    const QStringList serials = {"FIRST0001", "MU0000001", "BOX000001"};
    for (int i = 0; i < 3; ++i) {
        const LoggerRecord& record = m_app->m_loggers[i];
        QCOMPARE(record.m_serial, serials[i]);
        QCOMPARE(record.m_description, before[i].m_description);
        for (int channel = 0; channel < 4; ++channel)
            QVERIFY(record.m_alarms[channel].thresholds == before[i].m_alarms[channel].thresholds);
        QCOMPARE(record.m_sampleCount, 8);
        QCOMPARE(record.m_start, before[i].m_start.addSecs(2 * qint64(before[i].m_interval)));
        QVERIFY2(record.m_dataPath.startsWith(m_home + "/" + serials[i]), qPrintable(record.m_dataPath));
        // The file holds the whole recording with the window, and its own serial.
        LoggerRecord reopened;
        QVERIFY(ReadRecordFile(record.m_type, record.m_dataPath, true, m_app, m_app->m_settings, &reopened));
        QCOMPARE(reopened.m_serial, serials[i]);
        QCOMPARE(reopened.m_sampleCount, before[i].m_sampleCount);
    }
    QCOMPARE(Files(m_home, "*.qrv").size(), 3);
    QCOMPARE(m_window->m_progressBar->format(), QString("Reassessment: 3/3"));
}

// A file saved with a window opens showing it; entering the mode reloads every selected record
// whole and keeps the current one; "OK" reloads nothing; leaving through the menu reloads the
// current record with its window; a record that cannot be saved is not reloaded.
void TestExports::reassessmentModeReloadsAsItSays()
{
    Q7LcdConfig windowed = LcdSector(10, "WINDOW001", "Windowed");
    windowed.reassessmentFlags = 1;
    windowed.reassessmentStart = 2;
    windowed.reassessmentStop = 7;
    const QByteArray file =
        BuildQ7LcdSavedFile(windowed, LoggerDouble::DataFile(windowed, Words(10)), kStart.addDays(30), QString());
    m_window->OpenFiles({Fixture("w.qrv", file), Fixture("b.qrv", LcdFile(4, "PLAIN0001")),
                         Fixture("c.qrv", LcdFile(5, "PLAIN0002"))});
    WindowTick();
    const LoggerRecord& record = m_app->m_loggers[0];
    QCOMPARE(record.m_sampleCount, 6);
    Select({0, 1, 2});
    Form()->m_actionReassessment->trigger();
    QCOMPARE(record.m_sampleCount, 10);
    QCOMPARE(record.m_start, kStart);
    QCOMPARE(m_app->m_current, 2);
    QCOMPARE(Form()->m_tabWidget->currentWidget(), Form()->m_graph);

    Invoke("on_m_pushButtonReassessmentOK_clicked");
    QVERIFY(!Form()->m_actionReassessment->isChecked());
    QVERIFY(Form()->m_groupBoxReassessment->isHidden());
    QCOMPARE(record.m_sampleCount, 10);

    Select({0});
    Form()->m_actionReassessment->trigger();
    Form()->m_actionReassessment->trigger();
    QCOMPARE(record.m_sampleCount, 6);
    QCOMPARE(record.m_start, kStart.addSecs(2 * 60));

    Form()->m_actionReassessment->trigger();
    m_app->m_settings.HomePath = m_home + "/missing/deeper";
    ModalAnswerer answers;
    Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
    QCOMPARE(answers.m_texts.size(), 1);
    QCOMPARE(record.m_sampleCount, 10);
    QCOMPARE(record.m_dataPath, m_files + "/w.qrv");
}

// Start ticked at the third sample and "Save and Update Data": the record then shows its window
// only, and the editors still show the window as saved, counted from the recording's first
// sample, after the update and when the saved file is opened again.
void TestExports::reassessmentEditorsShowTheSavedWindow()
{
    m_window->OpenFiles({Fixture("lcd.qrv", LcdFile(10, "FIRST0001"))});
    WindowTick();
    Select({0});
    Form()->m_actionReassessment->trigger();
    Form()->m_checkBoxReassessmentStart->click();
    Form()->m_dateTimeEditReassessmentStart->setDateTime(kStart.addSecs(2 * 60));
    Invoke("on_m_pushButtonReassessmentUpdateData_clicked");

    const LoggerRecord& record = m_app->m_loggers[0];
    QCOMPARE(record.m_start, kStart.addSecs(2 * 60));
    const auto editorsShowTheWindow = [&] {
        QVERIFY(Form()->m_checkBoxReassessmentStart->isChecked());
        QVERIFY(Form()->m_checkBoxReassessmentStop->isChecked());
        QCOMPARE(Form()->m_dateTimeEditReassessmentStart->dateTime(), kStart.addSecs(2 * 60));
        QCOMPARE(Form()->m_dateTimeEditReassessmentStop->dateTime(), kStart.addSecs(9 * 60));
    };
    editorsShowTheWindow();

    const QString again = m_files + "/again.qrv";
    QVERIFY(QFile::copy(record.m_dataPath, again));
    m_window->OpenFiles({again});
    WindowTick();
    const int reopened = int(m_app->m_loggers.size()) - 1;
    QCOMPARE(m_app->m_loggers[reopened].m_dataPath, again);
    Select({reopened});
    editorsShowTheWindow();
}

// "Save and Update Data" onto a file that holds no recording of this logger asks once; on No the
// file is kept, and the user, whose answer it was, gets no second box.
void TestExports::reassessmentUpdateKeepsAnotherRecordingOnNo()
{
    m_window->OpenFiles({Fixture("lcd.qrv", LcdFile(10, "FIRST0001"))});
    WindowTick();
    Select({0});
    Form()->m_actionReassessment->trigger();
    Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
    const QString path = m_app->m_loggers[0].m_dataPath;
    QVERIFY2(path.startsWith(m_home), qPrintable(path));
    QVERIFY(QuorvTest::WriteTestFile(path, "not a recording"));

    Form()->m_actionReassessment->trigger();
    ModalAnswerer answers(QMessageBox::No);
    Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
    QCOMPARE(answers.m_texts.size(), 1);
    QVERIFY2(answers.m_texts.first().startsWith("The file " + QDir::toNativeSeparators(path) + " already exists."),
             qPrintable(answers.m_texts.first()));
    QCOMPARE(QuorvTest::ReadTestFile(path), QByteArray("not a recording"));
}

// In the mode, "Set Report Start" takes the sample under the mouse and checks the Start box.
void TestExports::reportStartFromTheGraph()
{
    m_window->OpenFiles({Fixture("lcd.qrv", LcdFile(10, "FIRST0001"))});
    WindowTick();
    QVERIFY(!ContextEntry("Set Report Start"));
    Form()->m_actionReassessment->trigger();
    QCustomPlot* graph = Form()->m_widgetGraph;
    graph->resize(800, 400);
    graph->xAxis->setRange(double(kStart.toSecsSinceEpoch()), double(kStart.addSecs(9 * 60).toSecsSinceEpoch()));
    graph->replot();
    graph->replot();
    // Half a sample past the fifth, so that a pixel's rounding stays within it.
    m_window->m_mousePos = QPoint(qRound(graph->xAxis->coordToPixel(double(kStart.addSecs(4 * 60 + 30).toSecsSinceEpoch()))), 50);
    QAction* entry = ContextEntry("Set Report Start");
    QVERIFY(entry);
    entry->trigger();
    QVERIFY(Form()->m_checkBoxReassessmentStart->isChecked());
    QCOMPARE(Form()->m_dateTimeEditReassessmentStart->dateTime(), kStart.addSecs(4 * 60));
    const ConfigView sector(DeviceTypeQ7Lcd, FactsOf(m_app->m_loggers[0]).config);
    QCOMPARE(sector.U16(280), quint16(4));
    QVERIFY(sector.U16(276) & 1);
}

void TestExports::pdfRangesFromTheGraph_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // NaN: the sensor's end of the range.
    const double sensor = qQNaN();
    QTest::newRow("°C cut") << true << 2.7 << 7.9 << 2.0 << 7.0;
    QTest::newRow("°C sensor") << true << -50.0 << 200.0 << sensor << sensor;
    QTest::newRow("°F stored in °C") << false << 50.0 << 86.0 << 10.0 << 30.0;
}

// Both entries for a q7LcdMu with humidity; the temperature range lands in °C.
void TestExports::pdfRangesFromTheGraph()
{
    QFETCH(bool, celsius);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, min);
    QFETCH(double, max);
    m_app->m_settings.modeCelsius = celsius;
    m_window->OpenFiles({Fixture("lcd.qrv", LcdFile(10, "FIRST0001"))});
    WindowTick();
    QVERIFY(!ContextEntry("Set Graph's range to Temperature PDF"));

    LoggerDouble logger("q7LcdMu");
    const Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, 10);
    QList<quint16> words;
    for (int r = 0; r < 10; ++r)
        words << LoggerDouble::Word14(5.0 + r) << LoggerDouble::HumidityWord(50.0);
    logger.WriteDataFile(LoggerDouble::DataFileMu(sector, words));
    logger.WritePdf(kStart);
    QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
    WindowTick();
    QCOMPARE(m_app->m_loggers.last().m_type, quint16(DeviceTypeQ7LcdMu));
    QCustomPlot* graph = Form()->m_widgetGraph;
    graph->xAxis->setRange(double(kStart.addSecs(60).toSecsSinceEpoch()), double(kStart.addSecs(5 * 60).toSecsSinceEpoch()));
    graph->yAxis->setRange(lower, upper);
    QVERIFY(ContextEntry("Set Graph's range to Humidity PDF"));
    QAction* entry = ContextEntry("Set Graph's range to Temperature PDF");
    QVERIFY(entry);
    entry->trigger();
    const Cq7LcdMu& driver = *m_app->m_loggers.last().m_q7LcdMu;
    if (qIsNaN(min)) {
        min = driver.Quorv.intTemp.rangeLow;
        max = driver.Quorv.intTemp.rangeHigh;
        QVERIFY(min > -50.0 && max < 200.0);
    }
    QCOMPARE(driver.m_pdfManualRange1, quint8(1));
    QCOMPARE(driver.m_pdfRangeMin1, min);
    QCOMPARE(driver.m_pdfRangeMax1, max);
    QCOMPARE(driver.m_pdfRangeStart1, kStart.addSecs(60));
    QCOMPARE(driver.m_pdfRangeEnd1, kStart.addSecs(5 * 60));
    QCOMPARE(driver.m_pdfManualRange2, quint8(0));
}

QUORV_TEST_WIDGETS_MAIN(TestExports)
#include "tst_exports.moc"
