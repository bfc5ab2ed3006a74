// Rights are checked inside the operations, not only by greying their controls: the slots
// called directly, through the real window offscreen, against the logger double.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "devices/q7lcd/cq7lcd.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "uafixture.h"
#include "modalanswerer.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
constexpr quint16 kDoubleCheckOff = 1 << 14;

QByteArray LoggerFile(bool recording)
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
    SetBit(sector.status[0], 0, recording);
    SetBit(sector.status[0], 6, !recording);
    return LoggerDouble::DataFile(sector, {LoggerDouble::Word14(20.0), LoggerDouble::Word14(21.0),
                                           LoggerDouble::Word14(22.0)});
}

} // namespace

class TstUaRights : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    CUserAdmin* m_users = nullptr;

    void LogIn(quint16 flags) { UaFixture::LogIn(*m_app, flags); }
    // The day's audit trail as people read it.
    QString Audit() const { return AuditText::WithoutSeals(m_users->ReadAudit(QDate::currentDate())); }
    void Plug(LoggerDouble& logger, bool recording)
    {
        logger.WriteDataFile(LoggerFile(recording));
        logger.WritePdf(kStart);
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QCOMPARE(m_app->m_loggers.size(), 1);
        m_window->RefreshControls();
    }
    void Invoke(const char* slot) { QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot)); }

private slots:
    void init()
    {
        qunsetenv("QUORV_DRIVES");
        QDir(UaFixture::LocalFolder()).removeRecursively();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        m_users = m_app->m_userAdmin;
        StopWindowTimers(*m_window);
        m_app->m_settings.automtion = kDoubleCheckOff;
        m_app->m_settings.timeZone = "Europe/Paris";
    }
    void cleanup()
    {
        m_users->m_currentUser = -1;
        m_window.reset();
        QFile::remove(QDir::homePath() + "/temp.pdf");
    }

    // A Viewer reaches the configuration road and Start / Stop by calling the slots: the
    // logger is left as it was and the attempts are in the audit trail.
    void viewerCannotConfigureThroughTheSlots()
    {
        LoggerDouble logger;
        LogIn(UserRecord::Viewer);
        Plug(logger, true);
        const QByteArray before = logger.ReadFile("LOGGER.QRV");
        Invoke("on_m_pushButtonConfigureLogger_clicked");
        Invoke("on_m_actionProgramLogger_triggered");
        Invoke("on_m_pushButtonStartStopLogger_clicked");
        QCOMPARE(logger.ReadFile("LOGGER.QRV"), before);
        QVERIFY(!QFile::exists(logger.FilePath("CMD.TXT")));
        const QString audit = Audit();
        QCOMPARE(audit.count("\nAccess denied: Configure: "), 2);
        QCOMPARE(audit.count("\nAccess denied: Start/Stop: "), 1);
        QVERIFY(!audit.contains("\nConfigure: "));
        QVERIFY(m_window->statusBar()->currentMessage().startsWith("Access denied: "));
    }

    // With the audit trail out of reach, a plugged-in logger is not taken until it is back.
    void downloadNeedsItsAuditEntry()
    {
        LoggerDouble logger;
        LogIn(UserRecord::Viewer);
        const QString folder = m_users->m_folder;
        m_users->m_folder = folder + "/gone";
        logger.WriteDataFile(LoggerFile(false));
        logger.WritePdf(kStart);
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QVERIFY(m_app->m_loggers.isEmpty());
        m_users->m_folder = folder;
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QCOMPARE(m_app->m_loggers.size(), 1);
        QVERIFY(Audit().endsWith("(olsen)\nDownload: " + m_app->m_loggers[0].m_serial + "\n\n"));
    }

    void configureRightWritesAndAudits()
    {
        LoggerDouble logger;
        LogIn(UserRecord::Configure);
        Plug(logger, true);
        const QString label = m_app->m_loggers[0].m_label;
        Invoke("on_m_pushButtonStartStopLogger_clicked");
        QVERIFY(QFile::exists(logger.FilePath("CMD.TXT")));
        // The user confirms the erasing of the logger's samples.
        ModalAnswerer answers(QMessageBox::Yes);
        Invoke("on_m_actionProgramLogger_triggered");
        QVERIFY(logger.ReadFile("LOGGER.QRV") != LoggerFile(true));
        const QString audit = Audit();
        QVERIFY2(audit.contains("(olsen)\nStop logger: " + label + "\n\n"), qPrintable(audit));
        QVERIFY(audit.contains("(olsen)\nConfigure: " + label + "\n\n"));
        QVERIFY(!audit.contains("Access denied"));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstUaRights)
#include "tst_uarights.moc"
} // namespace QUORV_TEST_UNIT
