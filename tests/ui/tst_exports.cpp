// The export commands and the batch exports, through the real window offscreen with real data
// files and the logger test double: names and places of the files, failures told and audited,
// the rights they need, the selection kept.
#include <QApplication>

#include "exportsfixture.h"

namespace QUORV_TEST_UNIT {

class TestExports : public ExportsFixture
{
    Q_OBJECT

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
};

void TestExports::init() { OpenWindow(); }

void TestExports::cleanup() { TearDownWindow(); }

// Save Text, Save Excel and Save PDF with two records selected: the report of the current one
// under its serial and time stamp, the texts of both under the model and time stamp (a text of
// several recordings is none of the current one's), in the save folder; "Saved:", an audit entry
// each, and the selection of two records as it was.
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
    const QString model = QString(m_app->m_loggers[1].m_deviceName).remove(' ');
    for (const QString extension : {".txt", ".csv", ".pdf"}) {
        const QStringList files = Files(m_home, "*" + extension);
        QCOMPARE(files.size(), 1);
        // The CSV of the same second as the text takes "_2".
        const QString named = extension == ".pdf" ? "SECOND002_\\d{8}_\\d{6}" : model + "_\\d{8}_\\d{6}(_2)?";
        QVERIFY2(QRegularExpression("^" + named + "\\" + extension + "$").match(files[0]).hasMatch(),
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

QUORV_TEST_WIDGETS_MAIN(TestExports)
#include "tst_exports.moc"
} // namespace QUORV_TEST_UNIT
