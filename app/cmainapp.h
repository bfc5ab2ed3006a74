#pragma once
// The application core: owns the service objects, the list of open loggers and files, the
// settings record and the string cipher, and polls for loggers once a second. The main window
// owns it; it calls the window's functions directly.

#include "appsettings.h"
#include "loggerrecord.h"
#include "stringcipher.h"
#include "pdf/texttable.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

class MainWindow;
class QTimer;
class CFile;
class CTable;
class CProduction;
class CCal;
class CCalReport;
class CChamber;
class CUserAdmin;
class CDownloader;
class CFtpsUpload;

class CMainApp : public QObject
{
    Q_OBJECT
public:
    explicit CMainApp(MainWindow* parent);
    ~CMainApp() override;

    // Logger polling
    bool IsLoggerConnected(quint16 deviceType) const;
    void CheckDisconnected();
    void ReloadCountdown();
    void ReloadLogger();
    void Wait(int milliseconds);

    // Saving after a download
    QString GetSaveFolder();
    void AutoSave();
    // The audit entry of a file written (error empty) or not, while a user is logged in.
    void AuditFileWrite(const QString& path, const QString& error);

    // Status pictures and network identity
    QPixmap MakeLedStrip(qint32 alarmBits) const;
    QPixmap MakeLedColumn(qint32 alarmBits, quint8 noGreen) const;
    bool FindNetworkIdentity();

    static quint8 GetFileDeviceType(const QString& path);

    // PDF texts in the code page of the Chinese or Japanese PDF fonts
    int AddTextEntry(const QString& key, const QString& hexPairs);
    void BuildChineseTexts();
    void BuildJapaneseTexts();
    QString FindText(const QString& text, QByteArray& native) const;
    QString FindTextHex(const QString& text) const;
    static QString TextToHex(const QString& text);
    static QString HexToText(const QString& hexDigits);

    // Certificate upload: the named files of folder to the certificate server of the settings
    // (calCertServerAddress "host[:port]/folder", calCertFtpUser, calCertFtpPass) over FTP with
    // explicit TLS. done runs later with an empty text once every file arrived, else the reason.
    void FtpUpload(const QString& folder, const QStringList& fileNames, QObject* receiver,
                   std::function<void(const QString& error)> done);

    MainWindow* m_parent;
    QTimer* m_timer1Sec = nullptr;
    CFile* m_file = nullptr;
    CTable* m_table = nullptr;
    CProduction* m_production = nullptr;
    CCal* m_cal = nullptr;
    CCalReport* m_calReport = nullptr;
    CChamber* m_chamber = nullptr;
    StringCipher* m_cipher = nullptr;
    CUserAdmin* m_userAdmin = nullptr;
    CDownloader* m_downloader = nullptr;
    CFtpsUpload* m_ftps = nullptr;
    QList<LoggerRecord> m_loggers;
    AppSettings m_settings;
    qint32 m_current = -1;
    qint32 m_selectedTrip = -1;
    QList<qint32> m_selection;
    QList<TextTableEntry> m_textTable;
    qint32 m_currentTemplateButton = -1;
    QString m_macAddress;
    quint8 m_serverRequests = 0;
    quint8 m_serverReplies = 0;
    bool m_manualUpgradeCheck = false;
    // The firmware file last typed, dropped or downloaded in the firmware dialog.
    QString m_firmwareFile;
    // Smallest recording interval seen, clamped to 10..60 s; starting high lets the first
    // logger's interval decide.
    qint32 m_reloadPeriod = 60;
    qint32 m_reloadTick = 0;
    qint32 m_reloadCountdown = 0;
    qint32 m_statusCountdown = 0;
    qint32 m_replyRefreshCountdown = 0;
    qint32 m_upgradeCheckCountdown = 5;

    static constexpr const char* UpgradeProgramName = "QuorvUpgrade.exe";

private slots:
    void Timer1Sec();

private:
    void RemoveLeftOverUpgrade();
    void DataFileSaved(LoggerRecord& record, const QString& path, bool renamed);
    void AutoSaveFile(LoggerRecord& record, quint16 bit, const QString& path, bool renamed, QString* error);
};
