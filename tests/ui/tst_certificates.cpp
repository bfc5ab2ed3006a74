// Calibration certificates through the real window, offscreen: three loggers of one chamber run
// against a dash-export reference; the automatic process selects, evaluates (asking a local
// maker's server for each coefficient file), adjusts and certifies each in turn and writes three
// certificates and three calibration files, and never contacts the certificate server; a limit
// the plateaus miss stops it with the reason; only an administrator's Upload click sends the
// certificates to a local FTPS server, asking the password when none is known; the PDF button of
// the report page and the one-point certificate of the Calibration tab.
#include <QApplication>

#include "testenv.h"

#include "../calibration/syntheticrun.h"
#include "../pdf/pdftools.h"
#include "../app/localservers.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/ftpsupload.h"
#include "calibration/ccalreport.h"
#include "calibration/certificate.h"
#include "calibration/certificateprocess.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "modalanswerer.h"
#include "uafixture.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QInputDialog>
#include <QImage>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

namespace QUORV_TEST_UNIT {

namespace {

const double kStart = double(QDateTime(QDate(2026, 3, 2), QTime(8, 0)).toSecsSinceEpoch());
// More set points than a fit has coefficients: the adjusted values keep a small error.
const QList<double> kLevels = {5.0, 20.0, 40.0, 25.0, -10.0, 0.0, 30.0, 10.0, 35.0};

QList<SyntheticRun::Segment> Segments()
{
    QList<SyntheticRun::Segment> segments;
    for (double level : kLevels)
        segments << SyntheticRun::Segment{level, 40};
    return segments;
}

QByteArray DashExport(const SyntheticRun::Series& temperature)
{
    QByteArray text = "Reference export\n";
    for (int i = 0; i < temperature.times.size(); ++i) {
        const QDateTime t = QDateTime::fromSecsSinceEpoch(qint64(temperature.times[i]));
        text += t.toString("MM-dd-yy\thh:mm:ss\t").toLatin1()
                + QByteArray::number(temperature.values[i], 'f', 3).replace('.', ',') + "\t0,00\n";
    }
    return text;
}

void WriteTemplate(const QString& folder)
{
    QImage logo(160, 60, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QVERIFY(logo.save(folder + "/logo.jpg", "JPEG"));
    QSettings ini(folder + "/" + CalCertificate::TemplateFileName, QSettings::IniFormat);
    ini.beginGroup("Settings");
    ini.setValue("mainLogoFileName", "logo.jpg");
    ini.setValue("SignatureFileName", "logo.jpg");
    ini.setValue("calRepPdfMainLogoX", 40);
    ini.setValue("calRepPdfMainLogoY", 30);
    ini.setValue("calRepPdfMainLogoScale", 0.5);
    ini.setValue("calRepPdfSignatureX", 400);
    ini.setValue("calRepPdfSignatureY", 700);
    ini.setValue("calRepPdfSignatureScale", 0.5);
    ini.setValue("Line_1", "<40,100,16B>Calibration Certificate");
    ini.setValue("Line_2", "<40,+,10>Serial number:");
    ini.setValue("Line_3", "<200,=,10>#SERIAL");
}

} // namespace

class TstCertificates : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    Ui::MainWindow* ui = nullptr;
    QTemporaryDir m_dir;
    QString m_pdfFolder;
    LocalServers m_servers; // the maker's server, asked for each logger's coefficient file
    QStringList m_statuses; // every status-bar message of the test, in order

    CCalReport& Report() { return *m_app->m_calReport; }
    QString Status() { return m_window->statusBar()->currentMessage(); }
    // A tick of the report's own timer.
    void Step() { QVERIFY(QMetaObject::invokeMethod(&Report(), "Timer")); }
    // Steps the run with the event loop turning between ticks, as the timer would; the server's
    // replies arrive between ticks.
    void RunToEnd(int maxTicks = 200)
    {
        for (int tick = 0; tick < maxTicks && Report().m_autoState != 0; ++tick) {
            Step();
            QTest::qWait(20);
        }
    }
    void UseCertificateServer(quint16 port)
    {
        AppSettings& s = m_app->m_settings;
        s.calCertServerAddress = QString("127.0.0.1:%1/calCert").arg(port);
        s.calCertFtpUser = "lab";
        s.calCertFtpPass = "S3cret-Pa55";
    }
    // The closing message of the run; a coefficient-file reply that arrives after it (the
    // closing step shows the logger again) may have replaced it in the status bar since.
    QString RunOutcome() const
    {
        const QStringList outcomes = m_statuses.filter(QRegularExpression("^CalReport Auto: "));
        return outcomes.isEmpty() ? QString() : outcomes.last();
    }
    QStringList ServerFiles() const
    {
        return QDir(m_servers.FtpsRoot() + "/calCert").entryList(QDir::Files, QDir::Name);
    }
    // Every certificate and calibration file the run wrote, as the server should get them.
    QStringList RunFiles() const
    {
        QStringList files = Certificates();
        files << "Q7M0041.ini" << "Q7M0042.ini" << "Q7M0043.ini";
        files.sort();
        return files;
    }
    void RunAndCertify()
    {
        ui->m_pushButtonCalRepAuto->click();
        RunToEnd();
        QCOMPARE(RunOutcome(), QString("CalReport Auto: done..."));
        QCOMPARE(Certificates().size(), 6);
    }
    void LogIn(quint16 rights) { UaFixture::LogIn(*m_app, rights); }
    QString Audit() const
    {
        return AuditText::WithoutSeals(m_app->m_userAdmin->ReadAudit(QDate::currentDate()));
    }
    QStringList Certificates() const
    {
        return QDir(m_pdfFolder).entryList({"CalCert_*.pdf"}, QDir::Files, QDir::Name);
    }

    void AnswerCalibrationRequests(const QString& body, int status = 200)
    {
        for (const QString& serial : {"Q7M0041", "Q7M0042", "Q7M0043"})
            m_servers.SetRoute("/Quorv/calCert/" + serial + ".ini",
                               QJsonObject{{"status", status}, {"type", "text/plain"}, {"body", body}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_servers.StartHttps());
        QVERIFY(m_servers.StartFtps("lab", "S3cret-Pa55"));
        QuorvTest::SetInstallationValue("makerServerAddress", m_servers.HttpsBase().toString());
    }
    void init()
    {
        QDir(m_servers.FtpsRoot() + "/calCert").removeRecursively();
        QVERIFY(QDir(m_servers.FtpsRoot()).mkpath("calCert"));
        // No coefficient file on the server: each logger keeps the analysis of its own readings.
        AnswerCalibrationRequests("<p>Not Found</p>");
        StoreSettingsWithoutHomePage();
        m_window = std::make_unique<MainWindow>();
        m_statuses.clear();
        connect(m_window->statusBar(), &QStatusBar::messageChanged, this,
                [this](const QString& text) { m_statuses << text; });
        m_app = m_window->m_app;
        ui = m_window->ui;
        QCOMPARE(ui->m_tabWidget->indexOf(ui->m_tabHome), -1);
        StopWindowTimers(*m_window);
        Report().m_timer->stop();
        AppSettings& s = m_app->m_settings;
        s.modeUAEnable = 0;
        s.modeCelsius = true;
        s.language = 3; // English: the certificate's texts as written
        m_pdfFolder = m_dir.filePath("pdf" + QString::number(QDateTime::currentMSecsSinceEpoch()));
        QVERIFY(QDir().mkpath(m_pdfFolder));
        WriteTemplate(m_pdfFolder);
        s.calRepPdfPath = m_pdfFolder;
        s.CalHomePath = m_pdfFolder;

        const auto run = SyntheticRun::Make(kStart, 60, Segments(), 0.01, 0.0, 3);
        const QString reference = m_dir.filePath("reference.txt");
        QVERIFY(QuorvTest::WriteTestFile(reference, DashExport(run)));
        QList<LoggerRecord> loggers;
        for (int i = 0; i < 3; ++i) {
            LoggerRecord record;
            record.m_type = DeviceTypeQ7Mu;
            record.m_serial = QString("Q7M00%1").arg(41 + i);
            record.m_deviceName = "q7Mu";
            const auto own = SyntheticRun::Make(kStart, 60, Segments(), 0.01, 0.0, 7 + i);
            record.m_times = {own.times};
            record.m_values = {own.values};
            // Each logger reads a little high, the more the higher.
            for (double& v : record.m_values[0])
                v = v * (1.0 + 0.002 * (i + 1)) + 0.1;
            record.m_sampleCount = int(run.times.size());
            record.m_range = {-30, 70, 0, 100};
            record.m_channelShown = {true, false};
            loggers << record;
        }
        m_app->m_loggers = loggers;
        m_app->m_current = 0;
        m_app->m_selection = {0};
        m_window->RefreshControls();

        ui->m_pushButtonCalRepDefault->click();
        ui->m_lineEditCalReportRefFile->setText(reference);
        emit ui->m_lineEditCalReportRefFile->editingFinished();
        ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabReport);
        ui->m_checkBoxCalReportEnable->click();
    }
    void cleanup()
    {
        m_app->m_userAdmin->m_currentUser = -1;
        QFile::remove(m_app->m_userAdmin->AuditFilePath(QDate::currentDate()));
        m_window.reset();
    }

    void automaticProcessCertifiesEveryLogger()
    {
        ui->m_pushButtonCalRepAuto->click();
        QVERIFY(ui->m_pushButtonCalRepAuto->isChecked());
        RunToEnd();
        QCOMPARE(Report().m_autoState, 0);
        QVERIFY(!ui->m_pushButtonCalRepAuto->isChecked());
        QCOMPARE(RunOutcome(), QString("CalReport Auto: done..."));
        for (const char* step : {"Select Logger:", "Set As Found:", "Set As Left:", "Set Adjust:", "Check results:",
                                 "Create CalCert Report:"})
            QCOMPARE(m_statuses.filter(step).size(), 3);
        const QString today = QDate::currentDate().toString("dd-MM-yy");
        QStringList expected;
        for (const QString& serial : {"Q7M0041", "Q7M0042", "Q7M0043"})
            expected << "CalCert_" + serial + "_" + today + ".pdf" << "CalCert_" + serial + "_Latest.pdf";
        expected.sort();
        QCOMPARE(Certificates(), expected);
        for (const QString& serial : {"Q7M0041", "Q7M0042", "Q7M0043"}) {
            const QString path = m_pdfFolder + "/CalCert_" + serial + "_Latest.pdf";
            QVERIFY(PdfTest::QpdfCheckPasses(path));
            const QString text = PdfTest::PdfText(path);
            QVERIFY2(text.contains(serial) && text.contains("As left"), qPrintable(text));
            QVERIFY(QFileInfo(m_pdfFolder + "/" + serial + ".ini").isFile());
        }
        // The figures of the last logger's certificate are those of its point table: the six
        // lowest set points, each with its adjusted reading.
        const QString text = PdfTest::PdfText(m_pdfFolder + "/CalCert_Q7M0043_Latest.pdf");
        QTableWidget* table = ui->m_tableWidgetCalRepLoggerList;
        QList<QPair<double, double>> rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows.append({table->item(row, 1)->text().toDouble(), table->item(row, 2)->text().toDouble()});
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows.size(), kLevels.size());
        for (int i = 0; i < 6; ++i) {
            for (double figure : {rows[i].first, rows[i].second})
                QVERIFY2(text.contains(QString::number(figure, 'f', 2)), qPrintable(QString::number(figure, 'f', 2)));
        }
        QVERIFY(!text.contains(QString::number(rows.last().first, 'f', 2)));
    }

    // With a certificate server and its account set, the run sends nothing. A Viewer calling the
    // upload is refused and audited; an administrator's click, with no password known (no secret
    // service), asks for it once for the session, sends every file of the run and is audited; the
    // password reaches no file.
    void onlyAnAdministratorsClickUploads()
    {
        UseCertificateServer(m_servers.FtpsPort());
        m_app->m_settings.calCertFtpPass.clear();
        RunAndCertify();
        QTest::qWait(500);
        QVERIFY(ServerFiles().isEmpty());
        QVERIFY(m_statuses.filter("Upload").isEmpty());

        LogIn(UserRecord::Viewer);
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_pushButtonCalRepUpload_clicked"));
        QTest::qWait(1000);
        QVERIFY(ServerFiles().isEmpty());
        QVERIFY2(Audit().contains("(olsen)\nAccess denied: Upload certificates\n"), qPrintable(Audit()));
        QVERIFY(!Audit().contains("\nUpload certificates"));
        QVERIFY(m_statuses.contains("Access denied: Upload certificates"));

        LogIn(UserRecord::Admin);
        ModalAnswerer answers;
        int asked = 0;
        answers.m_other = [&asked](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->textEchoMode(), QLineEdit::Password);
            ++asked;
            dialog->setTextValue("S3cret-Pa55");
            dialog->accept();
        };
        ui->m_pushButtonCalRepUpload->click();
        QTRY_COMPARE_WITH_TIMEOUT(ServerFiles(), RunFiles(), 20000);
        QCOMPARE(asked, 1);
        QCOMPARE(QuorvTest::ReadTestFile(m_servers.FtpsRoot() + "/calCert/CalCert_Q7M0042_Latest.pdf"),
                 QuorvTest::ReadTestFile(m_pdfFolder + "/CalCert_Q7M0042_Latest.pdf"));
        QTRY_VERIFY(m_statuses.contains("Certificates uploaded."));
        const QString today = QDate::currentDate().toString("dd-MM-yy");
        QStringList sent;
        for (const QString& serial : {"Q7M0041", "Q7M0042", "Q7M0043"})
            sent << "CalCert_" + serial + "_" + today + ".pdf" << "CalCert_" + serial + "_Latest.pdf" << serial + ".ini";
        QVERIFY2(Audit().contains("(olsen)\nUpload certificates: " + sent.join(' ') + "\n"), qPrintable(Audit()));

        // The password serves the rest of the session without being asked again.
        QDir(m_servers.FtpsRoot() + "/calCert").removeRecursively();
        QVERIFY(QDir(m_servers.FtpsRoot()).mkpath("calCert"));
        QTRY_VERIFY(!m_app->m_ftps->IsBusy());
        ui->m_pushButtonCalRepUpload->click();
        QTRY_COMPARE_WITH_TIMEOUT(ServerFiles(), RunFiles(), 20000);
        QCOMPARE(asked, 1);
        // The record holding the session's password saved; with the log-in above left out, so
        // that the next test's window does not start into a login.
        AppSettings saved = m_app->m_settings;
        saved.modeUAEnable = 0;
        m_app->m_file->SaveSettings(saved);
        // Every file of the test's home, configuration and temporary folders.
        QDirIterator files(QFileInfo(QuorvTest::HomeDir()).absolutePath(), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QVERIFY2(!QuorvTest::ReadTestFile(path).contains("S3cret-Pa55"), qPrintable(path));
        }
    }

    // A certificate server that would take the connection is never contacted by a run.
    void runNeverContactsTheCertificateServer()
    {
        QTcpServer listening;
        QVERIFY(listening.listen(QHostAddress::LocalHost));
        UseCertificateServer(listening.serverPort());
        RunAndCertify();
        QVERIFY(!listening.waitForNewConnection(300));
    }

    // A limit the plateaus miss ends the run at the first logger, with the reason and no file.
    void failingPlateauStopsTheRun()
    {
        ui->m_lineEditCalReportAccuracy->setText("0.00001");
        emit ui->m_lineEditCalReportAccuracy->editingFinished();
        ui->m_pushButtonCalRepAuto->click();
        RunToEnd();
        QVERIFY2(RunOutcome().startsWith("CalReport Auto: ERROR...") && RunOutcome().contains("Q7M0041"), qPrintable(RunOutcome()));
        QVERIFY(Certificates().isEmpty());
    }

    // A coefficient-file request the server fails ends the run at that logger, with the reason
    // and no certificate.
    void failedCalibrationRequestStopsTheRun()
    {
        AnswerCalibrationRequests("busy", 500);
        ui->m_pushButtonCalRepAuto->click();
        RunToEnd();
        QCOMPARE(Report().m_autoState, 0);
        QVERIFY2(RunOutcome().startsWith("CalReport Auto: ERROR...") && RunOutcome().contains("Q7M0041")
                     && RunOutcome().contains("could not be fetched"),
                 qPrintable(RunOutcome()));
        QVERIFY(Certificates().isEmpty());
    }

    // The report page's PDF button certifies the current logger; the Calibration tab's button
    // writes a one-point certificate with its computed verdict.
    void buttons()
    {
        ui->m_pushButtonCalRepAdj->click();
        ui->m_pushButtonCalRepPdf->click();
        QVERIFY2(Status().startsWith("Certificate written: "), qPrintable(Status()));
        QCOMPARE(Certificates().size(), 2);

        CalibrationPoints& cal = m_app->m_settings.calibration;
        cal.calNbPoint = 3;
        cal.calRef[0] = 20.0;
        cal.calLogg[0] = 20.1;
        ui->m_pushButtonManualCal->click();
        const QString text = PdfTest::PdfText(m_pdfFolder + "/CalCert_Q7M0041_Latest.pdf");
        QVERIFY2(text.contains("Acceptance Criteria") && text.contains("Pass") && text.contains("20.10"), qPrintable(text));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstCertificates)
#include "tst_certificates.moc"
} // namespace QUORV_TEST_UNIT
