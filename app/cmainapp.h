#pragma once
// The application core: owns the service objects, the list of open loggers and files, the
// settings record and the string cipher, and polls for loggers once a second. The main window
// owns it; it calls the window's functions directly.

#include "appsettings.h"
#include "loggerdrives.h"
#include "loggerrecord.h"
#include "stringcipher.h"
#include "export/recordfiles.h"
#include "pdf/texttable.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QDate>
#include <QHash>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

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
class CSecretStore;
struct ServerReply;
namespace ServerProtocol {
struct UpdateRequest;
}

class CMainApp : public QObject
{
    Q_OBJECT
public:
    explicit CMainApp(MainWindow* parent);
    ~CMainApp() override;

    // Logger polling
    LoggerRecord* CurrentRecord(); // null when none is current
    // The index of the record whose driver object this is; -1 for none.
    qint32 IndexOfDriver(const QObject* driver) const;
    bool IsLoggerConnected(quint16 deviceType) const;
    void CheckDisconnected();
    // After records left the list: the first one, if any, is current and alone selected.
    void SelectFirstRecord();
    void ReloadCountdown();
    void ReloadLogger();
    void Wait(int milliseconds);

    // Saving after a download
    QString GetSaveFolder(); // of the current record
    // The folder of the record's saved files in the home path; one level below it is made.
    QString SaveFolderOf(const LoggerRecord* record);
    // The name of the record's files in folder before the set rule numbers it: the description's
    // part after "|", which the recording's own files keep, with the serial when another logger's
    // files have it (renamed set then); fallback where the description names none.
    QString FileBaseOf(const LoggerRecord& record, const QString& folder, const QString& fallback,
                       const KnownFiles& known, bool* renamed) const;
    // That name as the set rule numbers it (export/recordfiles.h RecordingFileBase) against this
    // session's files and those of a batch so far: the base of every file written for the record
    // in folder.
    QString SetBaseOf(const LoggerRecord& record, const QString& folder, const QString& fallback,
                      const QStringList& batch, bool* renamed) const;
    // Whose the files of folder are to the set rule: the files written for each recording, and the
    // files that show the record's recording (MainWindow::RecordingMarkOf).
    KnownFiles KnownFilesIn(const LoggerRecord& record, const QString& folder) const;
    // Serial and trip, with the time stamp of now when the automation asks for it.
    QString TripFileBaseOf(const LoggerRecord& record) const;
    // A download: its record's driver object, its serial to name it by once closed and, once its
    // logger is unplugged before its automatic save, the record as it was read.
    struct Download
    {
        QPointer<const QObject> driver;
        QString serial;
        std::optional<LoggerRecord> unplugged;
    };
    // What an automatic save has to tell once done.
    struct AutoSaveOutcome
    {
        QString warning;
        QStringList saved;
        QStringList failures;
        bool renamed = false;
    };
    // Each download's files by the automation bits, in the order read, whatever the tree selects
    // by then: one read while a message of an earlier one is open waits for it, one unplugged
    // meanwhile is saved as it was read, and one the user closed is told by its serial.
    void AutoSave();
    void AutoSaveDownload(const Download& download);
    AutoSaveOutcome SaveDownload(qint32 index);
    void TellAutoSave(const AutoSaveOutcome& outcome);
    void KeepUnsavedDownload(const LoggerRecord& record);
    // The record's data file is a logger's own: read from a plugged logger, or lying on a drive
    // that held one, whatever became of the record since.
    bool DataFileOnLoggerDrive(const LoggerRecord& record) const;
    // The audit entry of a file written (error empty) or not, while a user is logged in.
    void AuditFileWrite(const QString& path, const QString& error);
    // A file written for the record's recording, kept in m_writtenFiles.
    void FileWrittenFor(const LoggerRecord& record, const QString& path);
    // That the record of who wrote each file failed, once a session.
    void TellWrittenFilesFault() const;

    // Status pictures and network identity
    QPixmap MakeLedStrip(qint32 alarmBits, quint8 noGreen) const;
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
    // The upload's password goes to the desktop's secret store, read back at the next start;
    // without a secret service it serves this session only.
    void KeepFtpPassword(const QString& password);

    // Maker-server channel. Each request keeps the serial it asked for; its reply is used only
    // while that logger is current. Failures leave every record as it was.
    void RequestCalDates(const QString& serial);
    void RequestCalibrationFile(const QString& serial);
    void UpdateCalDates(qint32 daysBack, QDate& calDate, QDate& dueDate);
    void UpdateCalDescription(const QString& serial, const QString& description);
    void FetchUpgradeInfo();
    void CheckUpgrade(const QString& text);
    // Firmware list files (kinds 5, 10, 12: the line in m_serverLine) and downloads (kinds 6, 11,
    // 13, 14: the file m_downloadName saved privately, its path in m_downloadedPath).
    void LoadUrl(qint32 kind, const QUrl& url);
    // What a newly taken logger asks of the server.
    void ServerStepAtDetection(const LoggerRecord& record);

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
    CSecretStore* m_secrets = nullptr;
    QList<LoggerRecord> m_loggers;
    // The downloads the automatic save has still to save, in the order taken.
    QList<Download> m_downloadsToSave;
    bool m_autoSaving = false;
    // Every drive a logger was seen on since the start, taken or not.
    LoggerDrives m_loggerDrives;
    // Data files of logger drives refused at detection, with the reason reported.
    QHash<QString, QString> m_refusedDrives;
    // Whose each file of the automatic save and the exports is, where no data file beside it tells.
    WrittenFilesRecord m_writtenFiles;
    mutable bool m_writtenFilesFaultTold = false;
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
    // m_serverRequests: bit 0 dates, 1 certificate update, 2 coefficient file, 3 list file,
    // 4 download, 5 description update, 6 dates update, each set while pending.
    // m_serverReplies: bit 0 the last coefficient file was "Not Found", 1 set the calibration
    // when the file arrives, 2 a download was saved, 3 a coefficient-file request ended (found,
    // not found or failed), 4 that request failed or its reply was refused.
    enum ServerReplyBit : quint8 {
        ReplyNotFound = 1, ReplySetCalibration = 2, ReplyDownloaded = 4, ReplyCalArrived = 8, ReplyCalFailed = 16
    };
    QString m_serverLine;
    QString m_downloadName;
    QString m_downloadedPath;
    qint32 m_downloadKind = 0;
    // The last description sent per serial: a server that keeps answering with another one
    // gets it once, not in an endless exchange of queries and updates.
    QHash<QString, QString> m_descriptionsSent;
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

    // Reads the certificate password from the desktop's secret store (it answers later). An
    // application object without a window reads at once; the window asks once its first frame
    // is on the screen, which the secret store's session-bus exchange would otherwise delay.
    void ReadStoredSecrets();

private slots:
    void Timer1Sec();
    void SettingsNotSaved(const QString& reason);

private:
    void RemoveLeftOverUpgrade();
    void AutoSaveFile(qint32 index, quint16 bit, const QString& path, QString* error);
    void DatesReceived(const QString& serial, const QString& text);
    void CalibrationFileReceived(const QString& serial, const ServerReply& reply);
    void UpdateAnswered(const QString& serial, quint8 kindBit, const QString& description);
    void PostToUpdateScript(const ServerProtocol::UpdateRequest& request, std::function<void(const ServerReply&)> done);
    void DownloadUpgrade(const QString& version);
    void UpgradeFinished(const ServerReply& reply);
    void ShowUpgradeMessage(const QString& text);
    LoggerRecord* RecordOfSerial(const QString& serial);
};
