#include "cmainapp.h"

#include "calibration/ccal.h"
#include "calibration/ccalreport.h"
#include "calibration/cchamber.h"
#include "cdownloader.h"
#include "cfile.h"
#include "csecretstore.h"
#include "ftpsupload.h"
#include "dataview/ctable.h"
#include "logcategories.h"
#include "production/cproduction.h"
#include "ui/mainwindow.h"
#include "useradmin/cuseradmin.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTimeZone>
#include <QTimer>

CMainApp::CMainApp(MainWindow* parent)
    : QObject(parent)
    , m_parent(parent)
{
    qCDebug(lcApp).noquote() << "OS=" + QSysInfo::productType() + " " + QSysInfo::productVersion();

    m_file = new CFile(this);
    connect(m_file, SIGNAL(SettingsNotSaved(QString)), this, SLOT(SettingsNotSaved(QString)));
    m_file->LoadSettings(m_settings);
    m_secrets = new CSecretStore(this);
    if (!m_parent)
        ReadStoredSecrets();
    if (m_settings.HomePath.isEmpty()) {
        m_settings.HomePath = QDir::homePath();
        // The logger clocks keep the computer's own time unless the user chooses another zone.
        m_settings.timeZone = QString::fromLatin1(QTimeZone::systemTimeZoneId());
    }
    RemoveLeftOverUpgrade();

    m_table = new CTable(this);
    m_production = new CProduction(this);
    m_cal = new CCal(this);
    m_calReport = new CCalReport(this);
    const std::optional<quint64> key = InstallationCipherKey();
    m_cipher = key ? new StringCipher(*key) : new StringCipher();
    m_chamber = new CChamber(this);
    m_downloader = new CDownloader(this);
    m_ftps = new CFtpsUpload(this);

    m_timer1Sec = new QTimer(this);
    connect(m_timer1Sec, SIGNAL(timeout()), this, SLOT(Timer1Sec()));
    m_timer1Sec->start(1000);

    if (m_settings.language == 0)
        BuildChineseTexts();
    else if (m_settings.language == 9)
        BuildJapaneseTexts();

    m_userAdmin = new CUserAdmin(this);
    // A user's own settings can switch user administration on, never off.
    m_userAdmin->m_enabled = m_settings.modeUAEnable != 0 || m_userAdmin->StaysOn();
    m_settings.modeUAEnable = m_userAdmin->m_enabled ? 1 : 0;
    // Only a time-out the user set is kept in their settings: a default written there would
    // shorten the administrator's at every later start.
    m_userAdmin->SetOwnTimeout(m_settings.UserAdminLogoutTime);
    m_upgradeCheckCountdown = 5;
}

CMainApp::~CMainApp()
{
    if (m_userAdmin->m_currentUser != -1)
        m_userAdmin->WriteAudit("Logout");

    const QRectF& now = m_settings.currentLegendPosition;
    const QRectF& stored = m_settings.plotLegendPosition;
    const bool moved = !qFuzzyCompare(now.x(), stored.x()) || !qFuzzyCompare(now.y(), stored.y())
        || !qFuzzyCompare(now.width(), stored.width()) || !qFuzzyCompare(now.height(), stored.height());
    if (moved) {
        m_settings.plotLegendPosition = now;
        m_file->SaveSettings(m_settings);
    }
    delete m_cipher;
}

void CMainApp::ReadStoredSecrets()
{
    m_secrets->ReadFtpPassword([this](CSecretStore::Outcome outcome, const QString& password) {
        // A password typed meanwhile is the newer one.
        if (outcome == CSecretStore::Outcome::Done && m_settings.calCertFtpPass.isEmpty())
            m_settings.calCertFtpPass = password;
    });
}

// The settings file keeps its earlier contents; the user learns why the change is not stored.
void CMainApp::SettingsNotSaved(const QString& reason)
{
    qCDebug(lcApp) << "settings not saved:" << reason;
    if (m_parent)
        m_parent->ShowStatusMessage(tr("The settings were not saved: %1").arg(reason), 60);
}

void CMainApp::RemoveLeftOverUpgrade()
{
    const QString path = QDir::tempPath() + "/" + UpgradeProgramName;
    if (QFile::exists(path))
        QFile::remove(path);
}

quint8 CMainApp::GetFileDeviceType(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(2);
    return head.size() < 2 ? 0 : quint8(head[1]);
}
