// Save PDF's several-logger branch through the real window, offscreen: a selection with a
// logger of another family is refused with a message naming it and writes nothing; a selection
// of q7LcdMu loggers gives the report under the model's name with its raw dataset beside it, the
// status line naming both; an unwritable folder is told as Save PDF tells it; Load Template
// changes no logger's page.
#include <QApplication>

#include "testenv.h"
#include "lcdmufixtures.h"
#include "../pdf/pdftools.h"
#include "../ui/modalanswerer.h"
#include "../ui/uafixture.h"

#include "devices/savedfiledriver.h"
#include "export/savenames.h"
#include "reports/multireport.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QSettings>
#include <QStatusBar>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kTen(QDate(2026, 3, 1), QTime(10, 0));

void StoreSettings()
{
    StoreWindowSettings({{"modeUAEnable", 0}}, false);
}

} // namespace

class TstMultiReportWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    std::vector<LcdMuRecording> m_mu;
    std::unique_ptr<LcdRecording> m_lcd;

    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

private slots:
    void initTestCase()
    {
        StoreSettings();
        m_window = std::make_unique<MainWindow>();
        CMainApp* app = m_window->m_app;
        StopWindowTimers(*m_window);
        app->m_settings.pdfstatus = 1;
        for (int k = 0; k < 2; ++k) {
            m_mu.push_back(LcdMuRecordingOf(app->m_settings, QStringLiteral("LM9B00000%1").arg(k + 1),
                                            kTen.addSecs(60 * k), 60, FridgeDay(50), Humidities(50)));
            app->m_loggers.append(m_mu.back().record);
        }
        m_lcd = std::make_unique<LcdRecording>(DecodedRecording(app->m_settings, LcdSector(60, 50), FridgeDay(50)));
        app->m_loggers.append(m_lcd->record);
        app->m_current = 0;
    }
    void cleanupTestCase()
    {
        m_window->m_app->m_loggers.clear();
        m_window.reset();
    }

    void mixedSelectionIsRefused()
    {
        m_window->m_app->m_selection = {0, 1, 2};
        QVERIFY(m_window->IsMultiSelectionReport());
        ModalAnswerer answerer;
        m_window->SavePdf(m_dir.path());
        QCOMPARE(answerer.m_texts.size(), 1);
        QVERIFY2(answerer.m_texts.first().contains(m_lcd->record.m_serial), qPrintable(answerer.m_texts.first()));
        QVERIFY(Files().isEmpty());
    }

    void reportAndDataset()
    {
        m_window->m_app->m_selection = {0, 1};
        ModalAnswerer answerer;
        m_window->SavePdf(m_dir.path());
        QCOMPARE(answerer.m_texts, QStringList());
        const QStringList files = Files();
        QCOMPARE(files.size(), 2);
        QVERIFY(QRegularExpression("^q7LcdMu_\\d{8}_\\d{6}\\.csv$").match(files.at(0)).hasMatch());
        QCOMPARE(files.at(1), QString(files.at(0)).replace(".csv", ".pdf"));
        QVERIFY(PdfTest::QpdfCheckPasses(m_dir.filePath(files.at(1))));
    }

    void unwritableFolderIsTold()
    {
        m_window->m_app->m_selection = {0, 1};
        ModalAnswerer answerer;
        m_window->SavePdf(m_dir.filePath("missing"));
        QCOMPARE(answerer.m_texts.size(), 1);
        QVERIFY(answerer.m_texts.first().startsWith("This home path doesn't exist: "));
    }

    // The report and its raw dataset, into the save folder and into a folder named: the status line
    // names both files; a dataset that cannot be written is told with its cause, and the status
    // line names the report alone.
    void statusLineNamesTheDataset_data()
    {
        QTest::addColumn<bool>("saveFolder");
        QTest::addColumn<bool>("blocked"); // a folder where the dataset goes
        for (const bool blocked : {false, true}) {
            QTest::addRow("Save PDF into the save folder%s", blocked ? ", dataset blocked" : "") << true << blocked;
            QTest::addRow("Save PDF into a folder named%s", blocked ? ", dataset blocked" : "") << false << blocked;
        }
    }
    void statusLineNamesTheDataset()
    {
        QFETCH(bool, saveFolder);
        QFETCH(bool, blocked);
        CMainApp* app = m_window->m_app;
        QTemporaryDir folder;
        app->m_selection = {0, 1};
        const QString home = app->m_settings.HomePath;
        app->m_settings.HomePath = folder.path();
        // The report's name holds the second it is made in.
        while (QTime::currentTime().msec() > 700)
            QTest::qWait(50);
        const QString named = MultiReport::CsvPath(m_window->SeveralRecordingsPath(folder.path(), ".pdf"));
        if (blocked)
            QVERIFY(QDir().mkdir(named));
        ModalAnswerer answerer;
        m_window->SavePdf(saveFolder ? QString() : folder.path());
        app->m_settings.HomePath = home;
        const QString pdf = folder.filePath(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files).value(0));
        const QString csv = MultiReport::CsvPath(pdf);
        QCOMPARE(csv, named);
        if (blocked) {
            QCOMPARE(answerer.m_texts.size(), 1);
            QVERIFY2(answerer.m_texts[0].startsWith("The file was not saved: " + csv + "\n"), qPrintable(answerer.m_texts[0]));
            QVERIFY(QFileInfo(csv).isDir());
            QCOMPARE(m_window->statusBar()->currentMessage(), "Saved:" + pdf);
            return;
        }
        QCOMPARE(answerer.m_texts, QStringList());
        QVERIFY(QFile::exists(csv));
        QCOMPARE(m_window->statusBar()->currentMessage(), "Saved:" + pdf + ", " + csv);
    }

    // The report is no one recording's: where the current logger's files are named by its
    // description, and where a report of the same second is there, Save PDF into the save folder
    // or into that folder named takes a name of its own ("_2"), and the files there stay as they
    // were.
    void reportTakesNoOtherFile_data()
    {
        QTest::addColumn<bool>("saveFolder");
        QTest::newRow("Save PDF into the save folder") << true;
        QTest::newRow("Save PDF into a folder named") << false;
    }
    void reportTakesNoOtherFile()
    {
        QFETCH(bool, saveFolder);
        CMainApp* app = m_window->m_app;
        const AppSettings settings = app->m_settings;
        const QString description = app->m_loggers[0].m_description;
        QTemporaryDir home;
        app->m_settings.HomePath = home.path();
        app->m_settings.subFolder = SubFolderBit::Description | SubFolderBit::NameAfterBar;
        app->m_loggers[0].m_description = "Room|Fridge1";
        app->m_selection = {0, 1};
        const QString folder = app->GetSaveFolder();
        while (QTime::currentTime().msec() > 700)
            QTest::qWait(50);
        const QString taken = m_window->SeveralRecordingsPath(folder, ".pdf");
        QMap<QString, QByteArray> there;
        for (const QString& path : {folder + "/Fridge1.pdf", folder + "/Fridge1.csv", taken, MultiReport::CsvPath(taken)}) {
            there.insert(path, "theirs " + path.toUtf8());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(there.value(path)) > 0);
        }
        ModalAnswerer answerer;
        m_window->SavePdf(saveFolder ? QString() : folder);
        const QString status = m_window->statusBar()->currentMessage();
        app->m_settings = settings;
        app->m_loggers[0].m_description = description;
        QCOMPARE(answerer.m_texts, QStringList());
        const QString pdf = taken.chopped(4) + "_2.pdf";
        QCOMPARE(status, "Saved:" + pdf + ", " + MultiReport::CsvPath(pdf));
        QVERIFY(PdfTest::PdfText(pdf).contains("LM9B000001"));
        for (auto file = there.begin(); file != there.end(); ++file) {
            QFile kept(file.key());
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), file.value());
        }
    }

    // A folder on a logger's drive takes neither the report nor its dataset, as the save folder or
    // named.
    void reportKeepsOffALoggersDrive_data() { reportTakesNoOtherFile_data(); }
    void reportKeepsOffALoggersDrive()
    {
        QFETCH(bool, saveFolder);
        CMainApp* app = m_window->m_app;
        QTemporaryDir drive;
        app->m_loggerDrives.Remember(drive.path());
        app->m_selection = {0, 1};
        const QString home = app->m_settings.HomePath;
        app->m_settings.HomePath = drive.path();
        ModalAnswerer answerer;
        m_window->SavePdf(saveFolder ? QString() : drive.path());
        app->m_settings.HomePath = home;
        QCOMPARE(answerer.m_texts.size(), 1);
        QVERIFY2(answerer.m_texts[0].endsWith("\nit would lie on a logger's drive"), qPrintable(answerer.m_texts[0]));
        QCOMPARE(QDir(drive.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // Load Template on a logger changes its next configuration only: the report is the one the
    // recordings gave before, its model, levels, descriptions, serials and footers included.
    void loadTemplateKeepsEachLoggersPage()
    {
        CMainApp* app = m_window->m_app;
        const QList<LoggerRecord> shared = app->m_loggers;
        std::vector<LcdMuRecording> mu;
        for (int k = 0; k < 2; ++k) {
            mu.push_back(LcdMuRecordingOf(app->m_settings, QStringLiteral("LM9C00000%1").arg(k + 1),
                                          kTen.addSecs(60 * k), 60, FridgeDay(50), Humidities(50)));
            KeepRecordingAsRead(*mu.back().driver, mu.back().driver->Quorv.nbRec); // as a download keeps it
        }
        app->m_loggers = {mu[0].record, mu[1].record};
        app->m_current = 0;
        app->m_selection = {0, 1};
        QTemporaryDir files;
        const auto report = [&] {
            ModalAnswerer answerer;
            m_window->SavePdf(files.filePath("report.pdf"));
            QStringList lines = PdfTest::PdfText(files.filePath("report.pdf")).split('\n');
            lines.removeIf([](const QString& line) { return line.contains("Created"); });
            return lines;
        };
        const QStringList before = report();

        LcdMuRecording templ = LcdMuRecordingOf(app->m_settings, "LM9B00099", kTen, 600, FridgeDay(5));
        Q7LcdMuConfig& other = templ.driver->Quorv;
        other.strDeviceName.SetText("q7LcdMuE");
        other.strDeviceDescription.SetText("Template room");
        other.intTemp.alarm[LevelH] = 1500;
        other.intTemp.alarm[LevelL] = 500;
        const QString templatePath = files.filePath("template.qrv");
        QVERIFY(templ.driver->SaveLoggerFile(templatePath));
        for (LcdMuRecording& r : mu)
            LoadTemplateKeepingRecording(*r.driver, templatePath);
        const QStringList after = report();
        app->m_loggers = shared;
        app->m_current = 0;
        QCOMPARE(after, before);
    }

    // Load Template of a one-channel file on the first logger changes its next configuration
    // only: the report keeps drawing the recordings, the humidity page and its footer included.
    void loadTemplateLeavesTheReport()
    {
        CMainApp* app = m_window->m_app;
        QTemporaryDir files;
        const QString templatePath = files.filePath("template.qrv");
        const LcdMuRecording templ = LcdMuRecordingOf(app->m_settings, "LM9B00099", kTen, 600, FridgeDay(5));
        QVERIFY(templ.driver->SaveLoggerFile(templatePath));
        Cq7LcdMu& driver = *m_mu.front().driver;
        KeepRecordingAsRead(driver, driver.Quorv.nbRec); // as a download keeps it
        LoadTemplateKeepingRecording(driver, templatePath);
        QVERIFY(!driver.Quorv.HasHumidity());

        app->m_selection = {0, 1};
        ModalAnswerer answerer;
        m_window->SavePdf(files.path());
        QCOMPARE(answerer.m_texts, QStringList());
        const QStringList reports = QDir(files.path()).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        const QString text = PdfTest::ReadText(files.filePath(reports.first()));
        QVERIFY2(text.contains("High & Low spots"), qPrintable(text.left(400)));
        QVERIFY(!driver.Quorv.HasHumidity());
    }
};

QUORV_TEST_WIDGETS_MAIN(TstMultiReportWindow)
#include "tst_multireportwindow.moc"
} // namespace QUORV_TEST_UNIT
