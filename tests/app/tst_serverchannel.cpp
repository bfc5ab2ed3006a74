// The maker-server exchanges of the program against a local HTTPS server and a local FTPS
// server: version check, calibration dates, coefficient file, certificate updates and upload.
// Every refused reply (another serial, an error page, a redirect to plain http, an oversized
// body, a time-out) must leave the records as they were.
#include <QApplication>

#include "localservers.h"
#include "testenv.h"

#include "../devices/firmwarefixture.h"
#include "../ui/modalanswerer.h"
#include "app/cdownloader.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/stringcipher.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "devices/q7mu/cq7mu.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "../ui/uafixture.h"

#include <QDir>
#include <QJsonObject>
#include <QSettings>
#include <QUrlQuery>

namespace QUORV_TEST_UNIT {

namespace {

// initTestCase installs this key as a decimal number and the tests open the logged updates with
// it, so both sides have to use the same constant.
const quint64 kCipherKey = 0x1122334455667788ull;
// init() makes this serial the current logger's. Paths and expected request texts below spell it
// out as LM1234, so a change here has to be made there too.
const QString kSerial = "LM1234";
// Put into the two date fields before a request: a field that still shows it afterwards was not
// touched by the reply. It must therefore differ from the dates in the replies.
const QDate kUnset(2000, 1, 1);

QJsonObject Route(const QString& body, int status = 200, const QString& type = "text/plain")
{
    return QJsonObject{{"status", status}, {"type", type}, {"body", body}};
}

// The ways a reply is refused, each answered on the path under test.
QJsonObject BadRoute(const QString& kind)
{
    // Callers handle "another serial", "not found" and "injected dates" themselves; only the kinds
    // compared here may be passed in.
    if (kind == "error page")
        return Route("<html><body>500 Internal Server Error</body></html>", 500, "text/html");
    if (kind == "redirect to http")
        return QJsonObject{{"status", 302}, {"location", "http://127.0.0.1:9/x"}};
    // Only the size is given, not a body: 70000 bytes have to exceed what the program accepts for
    // both the dates and the coefficient file.
    if (kind == "oversized")
        return QJsonObject{{"status", 200}, {"type", "text/plain"}, {"size", 70000}};
    // The delay has to outlast the program's own time-out, yet the program must give up within the
    // 30000 ms of WaitIdle, or the row fails for the wrong reason.
    if (kind == "time-out")
        return QJsonObject{{"status", 200}, {"type", "text/plain"}, {"body", "late"}, {"delay", 25}};
    // A misspelt kind ends here without any message and gives a route with no status, so a new
    // kind needs its own branch above.
    return QJsonObject();
}

void StoreSettings()
{
    StoreWindowSettings({{"modeUAEnable", 0}});
}

} // namespace

// One window and one application serve all tests and rows. init() renews the routes, the request
// log and the logger list, but neither the settings nor the form fields: a test that changes those
// sets them at its start or puts them back at its end. The usual course is to set a route, start a
// request through the application or the window, wait for its bit to clear, then compare the
// records and the request log.
class TestServerChannel : public QObject
{
    Q_OBJECT

    LocalServers m_servers;
    // Declared after m_servers, so it is destroyed first and the servers outlive the window that
    // talks to them.
    std::unique_ptr<MainWindow> m_window;
    // Borrowed from the window in initTestCase and valid as long as the window is.
    CMainApp* m_app = nullptr;

    Ui::MainWindow* Form() const { return m_window->ui; }
    // Waits until all the given bits of m_serverRequests are clear: 1 is the dates request, 2 an
    // update sent to the server, 4 the coefficient file. WaitIdle(1 | 2) needs both to be over.
    // False after 30 seconds. A request that has not started yet also counts as idle, so a chain
    // of requests needs a further check between its links.
    bool WaitIdle(quint8 requestBits)
    {
        return QTest::qWaitFor([&] { return (m_app->m_serverRequests & requestBits) == 0; }, 30000);
    }
    // The cipher text of a logged update: the one field of a form posted to the update script.
    static QString Sealed(const QString& logged)
    {
        const QString prefix = "POST /update.php set=";
        // QVERIFY2 leaves its function with a plain return, which a function returning a QString
        // cannot have, hence the lambda. A failure is recorded, but the code after the lambda
        // still runs.
        [&] { QVERIFY2(logged.startsWith(prefix) && !logged.contains('&'), qPrintable(logged)); }();
        // The percent encoding comes off first; then the marker %PLUS% becomes the plus sign
        // again, a character that would mean a blank in a form body.
        return QUrl::fromPercentEncoding(logged.mid(prefix.size()).toLatin1()).replace("%PLUS%", "+");
    }
    void MakeCurrent(const QString& serial)
    {
        LoggerRecord record;
        record.m_type = DeviceTypeQ7LcdMu;
        record.m_deviceName = "q7LcdMu";
        record.m_serial = serial;
        // The list is replaced by this one record, so index and selection have to be 0 and the
        // tests can reach the logger as m_loggers[0].
        m_app->m_loggers = {record};
        m_app->m_current = 0;
        m_app->m_selection = {0};
    }
    // A coefficient file of serial with three points, as the program itself writes them.
    QString CoefficientFile(const QString& serial)
    {
        AppSettings settings;
        settings.CalHomePath = QuorvTest::HomeDir();
        settings.calibration.sensorId = serial;
        settings.calibration.calDate = QDate(2026, 2, 3);
        settings.calibration.calDue = QDate(2027, 2, 3);
        // Has to match the number of values in the three lists below. Reference and logger
        // readings belong together by position: the third point pairs 40.0 with 40.3, which
        // coefficientFile() looks for at index 2.
        settings.calibration.calNbPoint = 3;
        settings.calibration.calRef = {-20.0, 5.0, 40.0};
        settings.calibration.calLogg = {-20.2, 5.1, 40.3};
        settings.calibration.calCoeff = {0.001, 0.99, 0.05};
        QString path;
        // WriteCalFile chooses the file name and hands it back in path. The lambda is there for
        // the same reason as in Sealed().
        [&] { QVERIFY(CFile::WriteCalFile(settings, false, &path)); }();
        const QString text = QString::fromUtf8(QuorvTest::ReadTestFile(path));
        // Removed once its text is read, so that the values can reach the program only through the
        // server's reply.
        QFile::remove(path);
        return text;
    }
    // Sets a state that no served file contains: one point and a first coefficient of 7.5, against
    // three points and 0.001 in CoefficientFile(). ExpectCalibrationUnchanged() looks for these
    // same values, so the two change together.
    void ResetCalibration()
    {
        m_app->m_settings.calibration = CalibrationPoints();
        m_app->m_settings.calibration.calNbPoint = 1;
        m_app->m_settings.calibration.calCoeff[0] = 7.5;
        // The replies are collected as bits and compared as a whole, so one left from an earlier
        // test would spoil the comparison.
        m_app->m_serverReplies = 0;
    }
    // A failing QCOMPARE leaves only this helper. The test is marked as failed, but the caller's
    // next lines still run.
    void ExpectCalibrationUnchanged()
    {
        QCOMPARE(m_app->m_settings.calibration.calNbPoint, 1);
        QCOMPARE(m_app->m_settings.calibration.calCoeff[0], 7.5);
        QVERIFY(m_app->m_settings.calibration.calFileName.isEmpty());
    }

private slots:
    // The order matters: the address to install is known only once the HTTPS server runs, and
    // address, key and settings are stored before the window and its application are created.
    void initTestCase()
    {
        QVERIFY(m_servers.StartHttps());
        QVERIFY(m_servers.StartFtps("lab", "Up-L0ad!"));
        QuorvTest::SetInstallationValue("makerServerAddress", m_servers.HttpsBase().toString());
        QuorvTest::SetInstallationCipherKey(QString::number(kCipherKey));
        StoreSettings();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        // With both timers stopped, their ticks cannot mix into the tests, which count requests
        // exactly and compare state between two steps.
        m_app->m_timer1Sec->stop();
        m_window->m_timer1s->stop();
    }

    // Qt Test calls this before each data row as well, so every row starts with an empty request
    // log.
    void init()
    {
        // A path without a route is answered with 404; the row "no signature on the server" relies
        // on that.
        m_servers.SetRoutes(QJsonObject());
        m_servers.ClearRequestLog();
        MakeCurrent(kSerial);
    }

    // The program's own version is written out in these rows as 1.26.02 and has to follow it. A
    // newer version is announced even by a timed check. That the program is up to date, or that
    // the reply was of no use, is told only to a user who asked.
    void versionCheck_data()
    {
        QTest::addColumn<QJsonObject>("route");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("shown"); // the start of the one box expected; empty: none

        QTest::newRow("same, timed") << Route("Ver=1.26.02\n") << false << "";
        QTest::newRow("same, asked") << Route("Ver=1.26.02\n") << true << "This application is up to date: 1.26.02";
        QTest::newRow("older, asked") << Route("Ver=1.26.01\nnotes") << true
                                      << "This application is up to date: 1.26.02";
        QTest::newRow("older, timed") << Route("Ver=1.26.01\n") << false << "";
        QTest::newRow("newer, timed") << Route("Ver=1.27.00\n") << false << "This new version is available: 1.27.00";
        // 2.0.0 would be newer than 1.26.02, but the text has no line break after the version, and
        // then no box appears even for a user who asked.
        QTest::newRow("one line only") << Route("Ver=2.0.0") << true << "";
        QTest::newRow("other text, asked") << Route("Maintenance\ntoday") << true
                                           << "Upgrade information not found on the server:";
        QTest::newRow("other text, timed") << Route("Maintenance\ntoday") << false << "";
        QTest::newRow("unreadable version") << Route("Ver=1.x.2\n") << true
                                            << "Upgrade information not found on the server:";
        QTest::newRow("error page, asked") << BadRoute("error page") << true << "The server answered with an error";
        QTest::newRow("error page, timed") << BadRoute("error page") << false << "";
    }

    void versionCheck()
    {
        QFETCH(QJsonObject, route);
        QFETCH(bool, manual);
        QFETCH(QString, shown);
        m_servers.SetRoute("/app/hvt/RezOvova/QuorvAdminUpdate.txt", route);
        ModalAnswerer answerer;
        // Cancel turns down the offer in the "newer" row, so the request log must stay at the one
        // request for the version text.
        answerer.m_button = QMessageBox::Cancel;
        // Set before the fetch, since it decides whether an unhelpful answer is shown or passed
        // over.
        m_app->m_manualUpgradeCheck = manual;
        m_app->FetchUpgradeInfo();
        QVERIFY(QTest::qWaitFor([&] { return m_servers.RequestLog().size() == 1; }, 5000));
        (void)QTest::qWaitFor([&] { return shown.isEmpty() || answerer.m_answered > 0; }, 5000);
        // Leaves time for a box or a request that should not come. Without this wait, the rows
        // that expect no box would pass before the reply was dealt with.
        QTest::qWait(300);
        if (shown.isEmpty()) {
            QCOMPARE(answerer.m_texts, QStringList());
        } else {
            QCOMPARE(answerer.m_texts.size(), 1);
            QVERIFY2(answerer.m_texts.first().startsWith(shown), qPrintable(answerer.m_texts.first()));
        }
        // Cancel downloads nothing.
        QCOMPARE(m_servers.RequestLog().size(), 1);
    }

    // Accepted, the upgrade program lands in the private folder when the maker's signature of
    // it verifies; nothing starts it. Otherwise nothing is kept, and the user learns why.
    void upgradeDownloaded_data()
    {
        QTest::addColumn<QString>("signature"); // "good", "other key", "none" (no file), "garbage"
        QTest::addColumn<bool>("keyInstalled");
        QTest::addColumn<QString>("shown");
        QTest::newRow("signed") << "good" << true << "The upgrade program was saved; install it from there: ";
        QTest::newRow("signed by another key") << "other key" << true
                                               << "The upgrade failed: The upgrade program is not the one the maker signed.";
        // A genuine signature by the installed key, but over "MZ-other": it shows that the
        // signature is checked against the bytes received and not merely against the key.
        QTest::newRow("signature of other bytes") << "other bytes" << true
                                                  << "The upgrade failed: The upgrade program is not the one the maker signed.";
        QTest::newRow("not Base64") << "garbage" << true
                                    << "The upgrade failed: The upgrade program is not the one the maker signed.";
        QTest::newRow("no signature on the server") << "none" << true << "The upgrade failed: The server answered with an error: 404";
        // The signature is good here. Without an installed key the program refuses the upgrade
        // rather than going on unchecked.
        QTest::newRow("no maker's key installed") << "good" << false
                                                  << "The upgrade failed: No maker's key is installed, so the upgrade program cannot be checked.";
    }
    void upgradeDownloaded()
    {
        QFETCH(QString, signature);
        QFETCH(bool, keyInstalled);
        QFETCH(QString, shown);
        const QString saved = CDownloader::DownloadFolder() + "/QuorvUpgrade.exe";
        // A file left by an earlier row would make a refused upgrade look saved, or a failed save
        // look good.
        QFile::remove(saved);
        const QByteArray program = "MZ-program";
        FirmwareFixture::KeyPair maker;
        FirmwareFixture::KeyPair other;
        // An empty value means that no key is installed. It is set in every row, so no row depends
        // on the one before.
        QuorvTest::SetInstallationValue("firmwareSigningKey", keyInstalled ? QString::fromLatin1(maker.publicKey) : "");
        const QMap<QString, QByteArray> signatures{{"good", maker.Sign(program)},
                                                   {"other key", other.Sign(program)},
                                                   {"other bytes", maker.Sign("MZ-other")},
                                                   {"garbage", "not a signature"}};
        // Has to be above the running 1.26.02, or no upgrade is offered and nothing is downloaded.
        m_servers.SetRoute("/app/hvt/RezOvova/QuorvAdminUpdate.txt", Route("Ver=1.30.0\n"));
        m_servers.SetRoute("/app/hvt/RezOvova/QuorvUpgrade.exe", Route(QString::fromLatin1(program), 200, "application/octet-stream"));
        // For "none" the signature path gets no route, so the server's 404 is what the program
        // meets.
        if (signature != "none")
            m_servers.SetRoute("/app/hvt/RezOvova/QuorvUpgrade.exe.sig", Route(QString::fromLatin1(signatures.value(signature))));
        ModalAnswerer answerer;
        answerer.m_button = QMessageBox::Ok;
        m_app->FetchUpgradeInfo();
        // Two boxes are expected: the offer, accepted with Ok, and then the result, which is the
        // last text.
        QVERIFY(QTest::qWaitFor([&] { return answerer.m_texts.size() == 2; }, 10000));
        QVERIFY2(answerer.m_texts.last().startsWith(shown), qPrintable(answerer.m_texts.last()));
        // No download may remain marked as running, whether the upgrade was kept or refused.
        QCOMPARE(m_app->m_downloadKind, 0);
        if (signature == "good" && keyInstalled) {
            QVERIFY(answerer.m_texts.last().endsWith(saved));
            QCOMPARE(QuorvTest::ReadTestFile(saved), program);
            QVERIFY(!QFileInfo(saved).isExecutable());
        } else {
            QVERIFY(!QFile::exists(saved));
        }
        QuorvTest::SetInstallationValue("firmwareSigningKey", "");
    }

    void calibrationDates()
    {
        Form()->m_dateEditConfCalDate->setDate(kUnset);
        Form()->m_dateEditConfCalDue->setDate(kUnset);
        // The server writes day, month, year: 05-03-2025 is 5 March 2025, not 3 May.
        m_servers.SetRoute("/update.php", Route("Desc=Chamber 3 %&% CalDate=05-03-2025 %&% CalDue=05-03-2026"));
        m_window->AskCalibrationDates();
        // The bit is set as soon as the dates are asked for. Otherwise the WaitIdle below could
        // return before the request had begun.
        QVERIFY(m_app->m_serverRequests & 1);
        QVERIFY(WaitIdle(1));
        QCOMPARE(Form()->m_dateEditConfCalDate->date(), QDate(2025, 3, 5));
        QCOMPARE(Form()->m_dateEditConfCalDue->date(), QDate(2026, 3, 5));
        // The serial travels encoded in the body of a form; the address carries no query and no
        // server path is sent.
        QCOMPARE(m_servers.RequestLog(), QStringList{"POST /update.php set=%20SERIAL%3DLM1234%20GET"});
    }

    void calibrationDatesRefused_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"another serial", "error page", "redirect to http", "oversized", "injected dates"})
            QTest::newRow(kind) << QString(kind);
    }

    void calibrationDatesRefused()
    {
        QFETCH(QString, kind);
        Form()->m_dateEditConfCalDate->setDate(kUnset);
        Form()->m_dateEditConfCalDue->setDate(kUnset);
        // Well formed, so that with "another serial" the change of logger is the only ground for
        // refusing it.
        const QString good = "Desc=x %&% CalDate=05-03-2025 %&% CalDue=05-03-2026";
        // The half-second delay lets MakeCurrent() below change the logger before the reply to the
        // request for LM1234 arrives.
        if (kind == "another serial") {
            // The reply comes while another logger is current.
            m_servers.SetRoute("/update.php", QJsonObject{{"status", 200}, {"body", good}, {"delay", 0.5}});
            m_window->AskCalibrationDates();
            MakeCurrent("LM9999");
        } else {
            // In "injected dates" the text after Desc contains the separator and a CalDate of its
            // own. With two CalDate fields neither is taken, not even the well-formed later one.
            m_servers.SetRoute("/update.php",
                               kind == "injected dates"
                                   ? Route("Desc=Room %&% CalDate=01-01-2030 %&% CalDate=05-03-2025 %&% CalDue=05-03-2026")
                                   : BadRoute(kind));
            m_window->AskCalibrationDates();
        }
        QVERIFY(WaitIdle(1));
        QCOMPARE(Form()->m_dateEditConfCalDate->date(), kUnset);
        QCOMPARE(Form()->m_dateEditConfCalDue->date(), kUnset);
    }

    void coefficientFile()
    {
        ResetCalibration();
        m_servers.SetRoute("/Quorv/calCert/LM1234.ini", Route(CoefficientFile(kSerial)));
        m_app->RequestCalibrationFile(kSerial);
        QVERIFY(WaitIdle(4));
        const CalibrationPoints& cal = m_app->m_settings.calibration;
        QCOMPARE(cal.calNbPoint, 3);
        QCOMPARE(cal.calRef[2], 40.0);
        QCOMPARE(cal.calLogg[2], 40.3);
        QCOMPARE(cal.calDate, QDate(2026, 2, 3));
        QCOMPARE(Form()->m_dateEditConfCalDue->date(), QDate(2027, 2, 3));
        // Exactly this bit: a failure or not-found bit beside it would show here.
        QCOMPARE(m_app->m_serverReplies, quint8(CMainApp::ReplyCalArrived));
        // Nothing of the reply stays on disk.
        QVERIFY(!QFile::exists(QDir::homePath() + "/LM1234.ini"));
    }

    void coefficientFileRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<quint8>("replies");
        const quint8 failed = CMainApp::ReplyCalArrived | CMainApp::ReplyCalFailed;
        QTest::newRow("another serial") << "another serial" << failed;
        // This reply has status 200 and says "Not Found" only in its body, so the program has to
        // tell it by the text. It is reported apart from the other failures.
        QTest::newRow("not found") << "not found" << quint8(CMainApp::ReplyCalArrived | CMainApp::ReplyNotFound);
        QTest::newRow("error page") << "error page" << failed;
        QTest::newRow("redirect to http") << "redirect to http" << failed;
        QTest::newRow("oversized") << "oversized" << failed;
        QTest::newRow("time-out") << "time-out" << failed;
    }

    void coefficientFileRefused()
    {
        QFETCH(QString, kind);
        QFETCH(quint8, replies);
        ResetCalibration();
        // Stands for a user waiting to set the calibration. None of the expected values contains
        // this bit, so a refused file must clear it.
        m_app->m_serverReplies = CMainApp::ReplySetCalibration;
        // The file of LM9999 is served under the path of LM1234: the serial inside the file has to
        // be compared, not just the name asked for.
        const QJsonObject route = kind == "another serial" ? Route(CoefficientFile("LM9999"))
            : kind == "not found"                          ? Route("<p>Not Found</p>")
                                                           : BadRoute(kind);
        m_servers.SetRoute("/Quorv/calCert/LM1234.ini", route);
        m_app->RequestCalibrationFile(kSerial);
        QVERIFY(WaitIdle(4));
        ExpectCalibrationUnchanged();
        // The waiters learn the request ended; the pending "set" is dropped with it.
        QCOMPARE(m_app->m_serverReplies, replies);
    }

    // With updates on, a differing description is sent once; a server that keeps its own
    // description does not start an endless exchange.
    void descriptionSentOnce()
    {
        m_app->m_settings.modeCalUpdateEnable = 1;
        m_app->m_loggers[0].m_description = "Cold room 3";
        // The same "Freezer" comes back each time, so the descriptions still differ after the
        // update. A program that sent on every difference would never stop.
        m_servers.SetRoute("/update.php", Route("Desc=Freezer %&% CalDate=05-03-2025 %&% CalDue=05-03-2026"));
        m_window->AskCalibrationDates();
        // Each request starts after the reply to the one before, and WaitIdle alone could return
        // in a gap between them. The pause also gives a fourth request time to show up.
        QTest::qWait(1500);
        QVERIFY(WaitIdle(1 | 2));
        const QStringList log = m_servers.RequestLog();
        QCOMPARE(log.size(), 3); // dates, the description update, dates again
        // Blanks in the description travel as "~", because blanks separate the fields: "Cold room
        // 3" is sent as Cold~room~3.
        QCOMPARE(StringCipher(kCipherKey).DecryptToString(Sealed(log[1])), QString(" SERIAL=LM1234 DESC=Cold~room~3"));
        m_app->m_settings.modeCalUpdateEnable = 0;
    }

    // Update Calibration Dates sends the dates enciphered, with no server path, and asks them back.
    void updateCalibrationDates()
    {
        m_servers.SetRoute("/update.php", Route("Desc=x %&% CalDate=01-01-2026 %&% CalDue=01-01-2027"));
        // The third entry means two days ago, which is why calDate below is today minus 2 days.
        Form()->m_comboBoxCalDateUpdate->setCurrentIndex(2);
        // The slot is called by name, and invokeMethod returns false if the name no longer exists,
        // so a renamed slot fails here.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_pushButtonCalDateUpdate_clicked"));
        QVERIFY(WaitIdle(2 | 1));
        // The dates are asked back only after the update, so the wait above can end between the
        // two. The log has to show the second request before its bit is waited for.
        QVERIFY(QTest::qWaitFor([&] { return m_servers.RequestLog().size() == 2; }, 5000));
        QVERIFY(WaitIdle(1));
        StringCipher cipher(kCipherKey);
        // The due date sent is one calendar year later: 10-02-2026 goes with 10-02-2027. A test
        // that runs across midnight would see another day here than the program did.
        const QDate calDate = QDate::currentDate().addDays(-2);
        QCOMPARE(cipher.DecryptToString(Sealed(m_servers.RequestLog().first())), QString(" SERIAL=LM1234 CALDATE=%1 CALDUE=%2")
                                                     .arg(calDate.toString("dd-MM-yyyy"),
                                                          calDate.addYears(1).toString("dd-MM-yyyy")));
        QCOMPARE(m_servers.RequestLog().last(), "POST /update.php set=%20SERIAL%3DLM1234%20GET");
        // This date comes from the server's reply, not from the dates that were sent.
        QCOMPARE(Form()->m_dateEditConfCalDue->date(), QDate(2027, 1, 1));
    }

    // A failed update stops the later dates request that would configure the logger.
    void updateCalibrationDatesFailed()
    {
        m_servers.SetRoute("/update.php", BadRoute("error page"));
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_pushButtonCalDateUpdate_clicked"));
        // Read before the test waits for the reply, since the failed update is what brings the
        // countdown back to 0.
        QCOMPARE(m_window->m_calDatesCountdown, 2);
        QVERIFY(WaitIdle(2));
        QCOMPARE(m_window->m_calDatesCountdown, 0);
    }

    // Serials end up in form bodies and in server paths. Put into the path of a coefficient file,
    // "../LM1" would name /Quorv/LM1.ini, outside the calCert folder.
    void serialsAreChecked_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::newRow("query text") << "LM1&x=2";
        QTest::newRow("path") << "../LM1";
        QTest::newRow("blank") << "LM 1";
        QTest::newRow("line break") << "LM1\n";
        QTest::newRow("too long") << "LM123456789012345678";
        QTest::newRow("empty") << "";
    }

    void serialsAreChecked()
    {
        QFETCH(QString, serial);
        ResetCalibration();
        // UpdateCalDates takes an index instead of a serial, so the bad serial also has to be in
        // record 0.
        MakeCurrent(serial);
        m_app->RequestCalDates(serial);
        m_app->RequestCalibrationFile(serial);
        QDate calDate, dueDate;
        m_app->UpdateCalDates(0, calDate, dueDate);
        m_app->UpdateCalDescription(serial, "Room");
        // Time for a request to reach the server's log if one was sent after all.
        QTest::qWait(200);
        QCOMPARE(m_servers.RequestLog(), QStringList());
        QCOMPARE(m_app->m_serverRequests, quint8(0));
        // Although nothing was sent, the file request is reported as arrived and failed, so
        // whoever waits for the reply is not left waiting.
        QCOMPARE(m_app->m_serverReplies, quint8(CMainApp::ReplyCalArrived | CMainApp::ReplyCalFailed));
    }

    // The certificates reach the folder of the certificate server; the password is in neither the
    // settings store nor its shared mirror.
    void certificateUpload()
    {
        const QString folder = QuorvTest::HomeDir() + "/certs";
        QDir().mkpath(folder);
        QuorvTest::WriteTestFile(folder + "/CalCert_LM1234_Latest.pdf", "%PDF-1.4 latest");
        QuorvTest::WriteTestFile(folder + "/LM1234.ini", "[Settings]\n");
        // The address below names calCert as the target folder, so it is made under the server's
        // root before the upload.
        QDir(m_servers.FtpsRoot()).mkpath("calCert");
        AppSettings& s = m_app->m_settings;
        s.calCertServerAddress = QString("127.0.0.1:%1/calCert").arg(m_servers.FtpsPort());
        // The same user and password as given to StartFtps in initTestCase.
        s.calCertFtpUser = "lab";
        s.calCertFtpPass = "Up-L0ad!";

        // An empty reason means success, so the variable starts with a text of its own to tell "no
        // answer yet" from "sent".
        QString error = "<no answer>";
        // The second name has a leading blank, as from a list split at its commas, and must still
        // find LM1234.ini.
        m_app->FtpUpload(folder, {"CalCert_LM1234_Latest.pdf", " LM1234.ini"}, this,
                         [&](const QString& reason) { error = reason; });
        QVERIFY(QTest::qWaitFor([&] { return error != "<no answer>"; }, 40000));
        QCOMPARE(error, QString());
        QCOMPARE(QuorvTest::ReadTestFile(m_servers.FtpsRoot() + "/calCert/CalCert_LM1234_Latest.pdf"),
                 QByteArray("%PDF-1.4 latest"));

        error = "<no answer>";
        // This path leads to a file that does exist, so the refusal can only come from the folder
        // parts in the name.
        m_app->FtpUpload(folder, {"../certs/LM1234.ini"}, this, [&](const QString& reason) { error = reason; });
        QVERIFY(QTest::qWaitFor([&] { return error != "<no answer>"; }, 5000));
        QVERIFY(error.contains("cannot be sent"));

        s.modeRemoteFilePathUA = 1;
        s.filePathUA = QuorvTest::HomeDir() + "/shared";
        QDir().mkpath(s.filePathUA);
        m_app->m_file->SaveSettings(s);
        const QByteArray mirror = QuorvTest::ReadTestFile(CFile::MirrorPath(s));
        // The user name proves that the mirror was written with the certificate settings; without
        // it, the missing password below would prove nothing.
        QVERIFY(mirror.contains("calCertFtpUser"));
        QVERIFY(!mirror.contains("calCertFtpPass"));
        QSettings store("Quorv", "QuorvManagerAdmin");
        // The store's file is searched for the password itself, whatever its key; the next line
        // looks for the key.
        QVERIFY(!QuorvTest::ReadTestFile(store.fileName()).contains("Up-L0ad!"));
        QVERIFY(!store.contains("Settings/calCertFtpPass"));
        s.modeRemoteFilePathUA = 0;
    }

    // What a newly taken logger asks of the server, by family and options.
    void detectionStep_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<bool>("serverOff");
        QTest::addColumn<bool>("datesMode");
        QTest::addColumn<bool>("statement");
        // The start of the one request expected; empty means none. The log puts POST before a
        // path, while the coefficient file is logged by its path alone.
        QTest::addColumn<QString>("asked");
        const QString dates = "POST /update.php set=";
        const QString file = "/Quorv/calCert/LM1234.ini";
        QTest::newRow("q7LcdMu dates") << quint16(DeviceTypeQ7LcdMu) << false << true << false << dates;
        QTest::newRow("q7LcdMu file") << quint16(DeviceTypeQ7LcdMu) << false << false << false << file;
        // A logger with a statement of accuracy is asked nothing about, for either family; the
        // q7Mu row shows this even with the dates mode on.
        QTest::newRow("q7LcdMu statement") << quint16(DeviceTypeQ7LcdMu) << false << false << true << "";
        QTest::newRow("q7LcdMu server off") << quint16(DeviceTypeQ7LcdMu) << true << true << false << "";
        QTest::newRow("q7Mu dates") << quint16(DeviceTypeQ7Mu) << false << true << false << dates;
        QTest::newRow("q7Mu statement") << quint16(DeviceTypeQ7Mu) << false << true << true << "";
        QTest::newRow("q7Mu no dates mode") << quint16(DeviceTypeQ7Mu) << false << false << false << "";
        QTest::newRow("q7Lcd") << quint16(DeviceTypeQ7Lcd) << false << true << false << "";
    }

    void detectionStep()
    {
        QFETCH(quint16, type);
        QFETCH(bool, serverOff);
        QFETCH(bool, datesMode);
        QFETCH(bool, statement);
        QFETCH(QString, asked);
        AppSettings& s = m_app->m_settings;
        s.flagAutoUpgradeDisable = serverOff;
        s.modeCalUpdateEnable = datesMode ? 1 : 0;
        // For the q7LcdMu the statement is read from the form's check box, for the q7Mu from a bit
        // in the logger's own data, so each row sets the one that its family uses.
        Form()->m_checkBoxConfStatementOfAccuracy->setChecked(statement && type == DeviceTypeQ7LcdMu);
        LoggerRecord& record = m_app->m_loggers[0];
        record.m_type = type;
        if (type == DeviceTypeQ7LcdMu)
            record.m_q7LcdMu = new Cq7LcdMu(m_app, s);
        if (type == DeviceTypeQ7Mu) {
            record.m_q7Mu = new Cq7Mu(m_app, s);
            record.m_q7Mu->Quorv.intTemp.alarmEnable = statement ? 1 << Q7MuBit::Statement : 0;
        }
        m_app->ServerStepAtDetection(record);
        // Either request may have been started, so both bits are waited for. No route is set: the
        // server answers 404, and only what was asked counts.
        QVERIFY(WaitIdle(1 | 4));
        QTest::qWait(100);
        const QStringList log = m_servers.RequestLog();
        QCOMPARE(log.size(), asked.isEmpty() ? 0 : 1);
        if (!asked.isEmpty())
            QVERIFY2(log.first().startsWith(asked), qPrintable(log.first()));
        // Leaves the server requests switched off after the row; each row sets the flag anew
        // before it is used.
        s.flagAutoUpgradeDisable = true;
        s.modeCalUpdateEnable = 0;
        Form()->m_checkBoxConfStatementOfAccuracy->setChecked(false);
    }
};

QUORV_TEST_WIDGETS_MAIN(TestServerChannel)
#include "tst_serverchannel.moc"
} // namespace QUORV_TEST_UNIT
