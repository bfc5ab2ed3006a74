#pragma once
// The firmware upgrade dialog: the logger's family, picture and firmware, a firmware file
// (chosen, typed, dropped or fetched from the maker's server), its version, and the upgrade
// itself, a state machine stepped by the dialog's 100 ms timer. The logger being upgraded is
// the one the dialog was opened for, found again by its kind and its drive; every image is
// checked for that logger before a byte goes out.

#include "devices/firmware/firmwaredownload.h"
#include "devices/firmware/firmwareupload.h"

#include <QDialog>
#include <QString>

namespace Ui {
class CFirmware;
}

class MainWindow;
class QTimer;
struct LoggerRecord;

class CFirmware : public QDialog
{
    Q_OBJECT
public:
    CFirmware(MainWindow* mainWindow, const LoggerRecord& logger, const QString& firmwareFile);
    ~CFirmware() override;

    void SetFirmwareFile(const QString& path);
    void UpdateUi();
    void FetchFirmware();
    void UpgradeStep(bool start);

    MainWindow* m_mainWindow;
    QTimer* m_timer;
    QTimer* m_timer1s;
    bool m_updating = false;
    int m_currentMajor = 0;
    FirmwareInfo m_newVersion;
    QString m_imageError; // why the loaded image may not go to this logger
    QString m_newFirmwareFile;
    bool m_closeWhenDone = false;
    QString m_backupFile;
    int m_state = 0;
    // The logger being upgraded: its kind, its data file on its drive and its serial.
    quint16 m_type = 0;
    QString m_dataPath;
    QString m_serial;
    QString m_model;
    // Test seams: the maker's firmware folder and the writes to the logger's drive.
    FirmwareFetch m_fetch;
    QByteArray m_publicKey;
    DriveWriter m_driveWriter = StagedDriveWriter();
    Ui::CFirmware* ui;

private slots:
    void Timer();
    void Timer1s();
    void on_m_pushButtonFirmwareFile_clicked();
    void on_m_lineEditNewFirmwareFile_editingFinished();
    void on_m_pushButtonUpgrade_clicked();
    void on_m_pushButtonUpgradeDebug_clicked();
    void on_m_pushButtonCheckFirmware_clicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    LoggerRecord* Logger() const;
    int ConnectedOfKind() const;
    const FirmwareFormat* Format() const;
    void LoadImage();
    void FileChosen(const QString& path, bool remember);
    void Show(int progress, const QString& text);
    void Stop(const QString& text);
    void Audit(const QString& text);
    bool Prepare();
    bool RequestRestart();
    bool Upload();
    bool Reload();
    bool Reconfigure();
    void Finish();
    void ImageFetched(const QString& path, const QString& error);

    FirmwareDownload* m_download = nullptr;
};
