/*
 * Takes one logger through a firmware upgrade, from the choice of an image to a rewritten
 * configuration. An image comes from the caller, the file dialog, the text field, a drop or a
 * download; LoadImage checks it, and UpdateUi offers the upgrade only for an image that passed.
 * The Upgrade button then starts a state machine in m_state, which a timer drives through
 * UpgradeStep. The logger leaves and returns on the way, so the steps look up its record again
 * instead of keeping a pointer. The backup that Prepare writes is what Reload later reads back,
 * and Stop ends a failed run by setting the state to 0.
 */
#include "cfirmware.h"
#include "textwidths.h"
#include "app/logcategories.h"
#include "ui_cfirmware.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cdownloader.h"
#include "app/cmainapp.h"
#include "app/installation.h"
#include "app/version.h"
#include "devices/configtab/configtab.h"
#include "devices/driverdispatch.h"
#include "devices/sectorbytes.h"
#include "pdf/cpdf.h"
#include "platform/stagingfile.h"
#include "useradmin/cuseradmin.h"
#include "platform/slotsbyname.h"

#include <QDateTime>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <type_traits>

namespace {

// Interval of the timer that calls UpgradeStep, and so the pace at which waiting states look for
// the logger.
constexpr int kStepMs = 100;
// End of the progress bar's scale: the steps show 10, 20 and 30 of it, and Finish fills it.
constexpr int kProgressEnd = 50;
// This and the next two are offsets into the logger's configuration bytes, as WithConfigBytes and
// BytesOf hand them out.
constexpr int kVersionByte = 2;
constexpr int kMinorByte = 3;
constexpr int kStatusByte = 11;
constexpr quint8 kUpgradeRequest = 0x40; // the q7 logger restarts ready to take an image
constexpr int kRecordCount = 64;         // 16 bits
constexpr const char* kFirmwareFolder = "Quorv/firmware/";
// The largest file of the firmware folder: the biggest image is 0x55000 bytes.
constexpr qint64 kLargestServerFile = 1024 * 1024;

// How the dialog shows a family, and where the family's files lie on the maker's server.
struct Family
{
    quint16 type;
    const char* typeText;
    const char* picture;
    // Empty where the family has no history file; UpdateUi then sets no link.
    const char* history;
    const char* prefix;
    int letterByte; // the revision letter in the configuration
};

// One row for each device type, with the type as the key. A model that shares its type with
// another needs a row outside this table, as kQ7Ht has.
const Family kFamilies[] = {
    {DeviceTypeQ7Lcd, "q7LcdSu", ":/Pictures/q7Lcd.png", "q7LcdFirmwareHis.txt", "q7Lcd_", 286},
    {DeviceTypeQ7LcdMu, "q7LcdMu", ":/Pictures/q7Lcd.png", "q7LcdMuFirmwareHis.txt", "q7LcdMu_", 286},
    {DeviceTypeQ7Mu, "q7Mu", ":/Pictures/q7MubanSmall.png", "q7MuFirmwareHis.txt", "q7Mu_", 328},
    {DeviceTypeORik, "uDek", ":/Pictures/oRik.png", "", "", 566},
};
// Has the same type as the q7Mu row, so only the model name can tell the two apart.
const Family kQ7Ht = {DeviceTypeQ7Mu, "q7HT", ":/Pictures/q7HT.png", "q7HTFirmwareHis.txt", "q7HT_", 328};

// Looks only at the end of the name, and upper and lower case count.
bool IsHtModel(const QString& model) { return model.endsWith("HT") || model.endsWith("Ardor Plus"); }

const Family* FamilyOf(quint16 type, const QString& model)
{
    // Asked before the table is searched, because the loop would answer with the plain q7Mu row
    // for this type.
    if (type == DeviceTypeQ7Mu && IsHtModel(model))
        return &kQ7Ht;
    for (const Family& family : kFamilies) {
        if (family.type == type)
            return &family;
    }
    // A type without a row has no family: UpdateUi then clears the picture, and no download is
    // started.
    return nullptr;
}

// The family's list file that names its newest image; empty where the server keeps none.
QString ListFile(quint16 type, const QString& model, int major, quint16 firmwareWord)
{
    switch (type) {
    case DeviceTypeQ7Lcd:
        return major >= 5 ? "q7LcdFirmware.txt" : "";
    case DeviceTypeQ7LcdMu:
        // Majors 5 and 6 have a list each; any other major gets none.
        return major == 5 ? "q7LcdMuFirmware.txt" : major == 6 ? "q7LcdMuV6Firmware.txt" : "";
    case DeviceTypeQ7Mu:
        if (major < 5)
            return "";
        // The model goes before the firmware word, so an HT logger gets its own list whatever its
        // word is. For the others the word decides: 0x5FF still takes q7MuFirmware.txt, 0x600
        // takes q7V6Firmware.txt.
        if (IsHtModel(model))
            return "q7HTFirmware.txt";
        return firmwareWord < 0x600 ? "q7MuFirmware.txt" : "q7V6Firmware.txt";
    default:
        return "";
    }
}

QUrl ServerFile(const QString& name)
{
    QUrl server = MakerServerAddress();
    // Handed back empty, without a path, so that callers can still tell by isEmpty that no server
    // is set.
    if (server.isEmpty())
        return server;
    QString path = server.path();
    if (!path.endsWith('/'))
        path += '/';
    server.setPath(path + kFirmwareFolder + name);
    return server;
}

// A serial as part of a file name: letters, digits, "-" and "_" only.
QString FileNameSerial(const QString& serial)
{
    QString safe = serial;
    // Each other character becomes one underscore, so "LS9/01.2" gives "LS9_01_2" and no path
    // separator or dot gets from the serial into the backup's name. An empty serial becomes
    // "logger".
    safe.replace(QRegularExpression("[^A-Za-z0-9_-]"), "_");
    return safe.isEmpty() ? QStringLiteral("logger") : safe;
}

// These overloads let the generic code in Reconfigure use one name for every driver: the unnamed
// driver argument only selects the overload, and each calls the template method of its kind.
void MakeTemplate(CPdf& pdf, Cq7Lcd&, LoggerRecord& record, const QString& path) { pdf.CreateTemplateLcd(&record, path); }
void MakeTemplate(CPdf& pdf, Cq7LcdMu&, LoggerRecord& record, const QString& path)
{
    pdf.CreateTemplateLcdMu(&record, path);
}
void MakeTemplate(CPdf& pdf, Cq7Mu&, LoggerRecord& record, const QString& path) { pdf.CreateTemplateMu(&record, path); }
void MakeTemplate(CPdf& pdf, CoRik&, LoggerRecord& record, const QString& path) { pdf.CreateTemplateSmart(&record, path); }

} // namespace

CFirmware::CFirmware(MainWindow* mainWindow, const LoggerRecord& logger, const QString& firmwareFile)
    : QDialog(nullptr)
    , m_mainWindow(mainWindow)
    , ui(new Ui::CFirmware)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    setAcceptDrops(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Firmware Upgrade... %1 %2").arg(ProgramName, ProgramVersion));
    ui->m_labelPicture->setFrameShape(QFrame::NoFrame);
    // Copied, because the record may go while the logger restarts. The type and the data path are
    // what Logger() later searches by; the serial serves for messages and the backup's name.
    m_type = logger.m_type;
    m_dataPath = logger.m_dataPath;
    m_serial = logger.m_serial;
    m_model = logger.m_deviceName;
    m_newFirmwareFile = firmwareFile;
    m_publicKey = InstallationValue(FirmwareKeySetting).toByteArray();
    // The maker's firmware folder through the application's downloader, into memory: the
    // download checks what comes back before anything is kept.
    if (!MakerServerAddress().isEmpty()) {
        CDownloader* downloader = m_mainWindow->m_app->m_downloader;
        // done is captured by value in the inner function, since it comes in as a reference and
        // the reply may arrive after this call has returned. Without a server address m_fetch
        // stays empty.
        m_fetch = [this, downloader](const QString& name, const FirmwareDone& done) {
            FetchLimits limits;
            limits.maxBytes = kLargestServerFile;
            downloader->Get(ServerFile(name), limits, this,
                            [done](const ServerReply& reply) { done(reply.ok, reply.body); });
        };
    }
    // Must be set before LoadImage below: Format() picks the image format by type and major, and
    // ListFile and Prepare go by this major too.
    WithConfigBytes(logger, [&](quint8* bytes, size_t) { m_currentMajor = bytes[kVersionByte]; });
    ui->m_pushButtonUpgradeDebug->hide();
    ui->m_labelInfoDebug->hide();
    ui->m_progressBarUpgrade->setValue(0);

    // Runs as long as the dialog does, not just during an upgrade: in state 0 a tick falls through
    // to the default case and does nothing.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CFirmware::Timer);
    m_timer->start(kStepMs);
    m_timer1s = new QTimer(this);
    connect(m_timer1s, &QTimer::timeout, this, &CFirmware::Timer1s);
    m_timer1s->start(1000);

    // A file given by the caller is checked at once, so that the first UpdateUi can already offer
    // it or show why it was refused.
    if (QFileInfo(m_newFirmwareFile).isFile())
        LoadImage();
    // The same limit as in ListFile, which names no list for a q7 logger below major 5.
    const bool q7 = IsQ7Type(m_type) && m_currentMajor >= 5;
    ui->m_pushButtonCheckFirmware->setVisible(true);
    ui->m_pushButtonCheckFirmware->setEnabled(q7);
    ui->m_labelFirmwareHis->setEnabled(q7);
    UpdateUi();
    FitWidthsToTexts(this);
}

CFirmware::~CFirmware() { delete ui; }

// The logger being upgraded: connected, of its kind and on its drive. Records come and go
// while the logger restarts, so it is looked up afresh each time.
LoggerRecord* CFirmware::Logger() const
{
    // The pointer returned points into m_loggers and holds only until that list changes, so it
    // must not be kept from one step to the next. Null means that the logger is away, which is
    // normal while it restarts.
    for (LoggerRecord& record : m_mainWindow->m_app->m_loggers) {
        if (record.m_connected && record.m_type == m_type && record.m_dataPath == m_dataPath)
            return &record;
    }
    return nullptr;
}

// Counts by type alone, on any drive. Logger() does not compare serials, so with two loggers of a
// kind connected the other one could be taken for this one after a restart.
int CFirmware::ConnectedOfKind() const
{
    int count = 0;
    for (const LoggerRecord& record : m_mainWindow->m_app->m_loggers)
        count += record.m_connected && record.m_type == m_type ? 1 : 0;
    return count;
}

// Null when there is no format for this type and major; callers test for that before they touch an
// image.
const FirmwareFormat* CFirmware::Format() const { return FirmwareFormatFor(m_type, m_currentMajor); }

void CFirmware::Audit(const QString& text)
{
    qCDebug(lcUi) << text;
    // The debug log gets every message, the audit trail only those that come while user
    // administration is active.
    if (m_mainWindow->m_app->m_userAdmin->IsActive())
        m_mainWindow->AddAuditMessage(text);
}

// The image of the chosen file, checked for this logger; a refused image leaves no version.
void CFirmware::LoadImage()
{
    // Cleared before anything can return early: a missing file thus leaves major 0, which keeps
    // the Upgrade button disabled, and no error from the file chosen before.
    m_newVersion = FirmwareInfo();
    m_imageError.clear();
    const FirmwareFormat* format = Format();
    if (!format || !QFileInfo(m_newFirmwareFile).isFile())
        return;
    const FirmwareFile file = LoadFirmwareFile(m_newFirmwareFile, *format);
    if (!file.Usable()) {
        // Kept for UpdateUi, which shows it and disables the upgrade for as long as it is not
        // empty.
        m_imageError = file.error;
        Audit("Firmware refused: " + m_serial + ": " + m_newFirmwareFile + ": " + file.error);
        return;
    }
    m_newVersion = file.info;
}

void CFirmware::SetFirmwareFile(const QString& path)
{
    m_newFirmwareFile = path;
    m_closeWhenDone = true;
    LoadImage();
    UpdateUi();
}

void CFirmware::UpdateUi()
{
    // While this is set, the editingFinished handler of the file field does nothing, so filling
    // the field here cannot start another load.
    m_updating = true;
    if (const Family* family = FamilyOf(m_type, m_model)) {
        ui->m_lineEditLoggerType->setText(family->typeText);
        // With the logger away the field keeps the version last shown.
        if (const LoggerRecord* logger = Logger()) {
            WithConfigBytes(*logger, [&](quint8* bytes, size_t) {
                FirmwareInfo current;
                current.major = bytes[kVersionByte];
                current.minor = bytes[kMinorByte];
                current.letter = char(bytes[family->letterByte]);
                ui->m_lineEditCurrentFirmwareVersion->setText(FirmwareVersionText(current));
            });
        }
        ui->m_lineEditNewFirmwareFile->setText(m_newFirmwareFile);
        ui->m_labelPicture->setStyleSheet(QString("image: url(%1)").arg(family->picture));
        const QUrl history = ServerFile(family->history);
        // The file name is tested as well as the address, since an empty name would still give a
        // valid address, that of the folder itself.
        if (*family->history && !history.isEmpty()) {
            ui->m_labelFirmwareHis->setText(QString("<a href=\"%1\">%2</a>")
                                                .arg(history.toString(QUrl::FullyEncoded).toHtmlEscaped(), tr("History")));
            ui->m_labelFirmwareHis->setTextFormat(Qt::RichText);
            ui->m_labelFirmwareHis->setTextInteractionFlags(Qt::TextBrowserInteraction);
            ui->m_labelFirmwareHis->setOpenExternalLinks(true);
        }
    } else {
        ui->m_labelPicture->clear();
    }
    // Asked of the disk at each update, as the file can disappear after it was loaded.
    const bool exists = QFileInfo(m_newFirmwareFile).isFile();
    // A checked image of any version may go; the version block gives at least its major.
    ui->m_pushButtonUpgrade->setEnabled(exists && m_state == 0 && m_imageError.isEmpty() && m_newVersion.major != 0);
    if (exists)
        ui->m_lineEditNewFirmwareVersion->setText(m_newVersion.major != 0 ? FirmwareVersionText(m_newVersion) : QString());
    // Only while idle, because during a run this label carries the progress messages.
    if (exists && m_state == 0 && !m_imageError.isEmpty())
        ui->m_labelInfo->setText(m_imageError);
    m_updating = false;
}

void CFirmware::FileChosen(const QString& path, bool remember)
{
    m_newFirmwareFile = path;
    // Stored before the image is checked, so a path typed or dropped is remembered even when its
    // image is refused. The file dialog passes false and leaves the remembered path alone.
    if (remember)
        m_mainWindow->m_app->m_firmwareFile = path;
    LoadImage();
    UpdateUi();
}

void CFirmware::on_m_pushButtonFirmwareFile_clicked()
{
    const QString start = m_newFirmwareFile.isEmpty() ? m_mainWindow->m_app->GetSaveFolder() : m_newFirmwareFile;
    const QString path = QFileDialog::getOpenFileName(this, tr("%1 File Open").arg(ProgramName), start,
                                                      tr("%1 (*.hex);;%2 (*.qvf)").arg(ProgramName, ProgramName));
    // Cancelling gives an empty path, and the earlier choice stays.
    if (!path.isEmpty())
        FileChosen(path, false);
}

void CFirmware::on_m_lineEditNewFirmwareFile_editingFinished()
{
    if (!m_updating)
        FileChosen(ui->m_lineEditNewFirmwareFile->text(), true);
}

void CFirmware::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CFirmware::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Only the first of several dropped files counts. UpdateUi puts its path into the text field,
    // and FileChosen reads it back from there, so the order of these calls matters.
    m_newFirmwareFile = urls.first().toLocalFile();
    UpdateUi();
    if (!m_updating)
        FileChosen(ui->m_lineEditNewFirmwareFile->text(), true);
}

void CFirmware::on_m_pushButtonCheckFirmware_clicked()
{
    const Family* family = FamilyOf(m_type, m_model);
    const LoggerRecord* logger = Logger();
    const QString list = ListFile(m_type, m_model, m_currentMajor, logger ? logger->m_firmwareVersion : 0);
    // A second click during a download is ignored here; FetchFirmware does not ask, and would
    // delete the running download.
    if (!family || list.isEmpty() || (m_download && m_download->Running()))
        return;
    FetchFirmware();
}

// The newest image of the logger's family from the maker's server, kept only when the maker's
// signed manifest vouches for it.
void CFirmware::FetchFirmware()
{
    const Family* family = FamilyOf(m_type, m_model);
    const LoggerRecord* logger = Logger();
    const QString list = ListFile(m_type, m_model, m_currentMajor, logger ? logger->m_firmwareVersion : 0);
    if (!family || list.isEmpty())
        return;
    // At most one download object is kept; on the first call the pointer is null, and delete does
    // nothing.
    delete m_download;
    m_download = new FirmwareDownload(this, m_fetch, m_publicKey, FirmwareDownloadFolder());
    // Set before Start, so that the outcome cannot come before there is a handler for it.
    m_download->finished = [this](const QString& path, const QString& error) { ImageFetched(path, error); };
    ui->m_labelInfo->setText(tr("Fetching firmware..."));
    m_download->Start(list, family->prefix);
}

void CFirmware::ImageFetched(const QString& path, const QString& error)
{
    // An empty error means success. After a failure the file chosen before, with its version,
    // remains the current one.
    if (!error.isEmpty()) {
        ui->m_labelInfo->setText(error);
        Audit("Firmware refused: " + m_serial + ": " + error);
        return;
    }
    // From here a fetched image goes the way of one chosen by hand, including the check in
    // LoadImage.
    m_newFirmwareFile = path;
    m_mainWindow->m_app->m_firmwareFile = path;
    m_closeWhenDone = true;
    LoadImage();
    UpdateUi();
}

void CFirmware::Timer() { UpgradeStep(false); }

void CFirmware::Timer1s()
{
    const int connected = m_mainWindow->m_app->IsLoggerConnected(m_type) ? 1 : 0;
    ui->m_labelInfoDebug->setText(QString::asprintf("#%d - type:%02X - Connected:%d", m_state, m_type, connected));
}

void CFirmware::on_m_pushButtonUpgrade_clicked()
{
    // Finish closes the dialog only when this flag is set, so after a run started by the button it
    // stays open.
    m_closeWhenDone = false;
    UpgradeStep(true);
}

void CFirmware::on_m_pushButtonUpgradeDebug_clicked()
{
    // Drops a run at once by going back to the idle state; nothing is sent to the logger.
    m_state = 0;
    UpdateUi();
}

void CFirmware::Show(int progress, const QString& text)
{
    // A negative progress changes the text and leaves the bar where it is.
    if (progress >= 0)
        ui->m_progressBarUpgrade->setValue(progress);
    ui->m_labelInfo->setText(text);
}

// A failed step ends the run where it stands; the backup stays.
void CFirmware::Stop(const QString& text)
{
    Show(-1, text);
    // The backup is named only if this run made one, since Prepare clears m_backupFile at its
    // start.
    Audit("Firmware upgrade stopped: " + m_serial + ": " + text
          + (m_backupFile.isEmpty() ? QString() : " (backup: " + m_backupFile + ")"));
    // Goes before UpdateUi, which enables the Upgrade button only in state 0.
    m_state = 0;
    UpdateUi();
}

// One step of the run. The button calls it with start set, which leads from state 0 to 1 and
// straight into Prepare; the timer calls it without, and goes on from the state reached. Older q7
// loggers pass through 5, 6 and 7, the others go from 1 to 10; then all take 15, 20, 30, 40 and
// 50.
void CFirmware::UpgradeStep(bool start)
{
    if (start) {
        if (m_state != 0)
            return;
        // The state is still 0 while authorization is asked for, so ticks do nothing meanwhile,
        // and a refusal leaves nothing to undo.
        const QString operation = "Firmware upgrade: " + m_serial;
        if (!m_mainWindow->Authorize(UserRecord::Admin, operation,
                                     operation + " " + m_newFirmwareFile + " " + FirmwareVersionText(m_newVersion)))
            return;
        m_state = 1;
    }
    switch (m_state) {
    case 1:
        Prepare();
        break;
    case 5:
        RequestRestart();
        break;
    case 6:
        // The logger must be seen to go before state 7 waits for its return. Without this state, 7
        // would find it still connected from before the restart and start the upload too early.
        if (!Logger()) {
            Show(-1, tr("Wait for Logger to reboot..."));
            m_state = 7;
        }
        break;
    case 7:
        if (Logger()) {
            Show(-1, tr("Prepare Firmware Upgrade"));
            m_state = 10;
        }
        break;
    case 10:
        Upload();
        break;
    case 15:
        // The same wait after the upload: only when the logger has gone does its presence in state
        // 30 mean that it has restarted.
        if (!Logger())
            m_state = 20;
        break;
    case 20:
        Show(20, tr("Wait for Logger to reboot..."));
        m_state = 30;
        break;
    case 30:
        Reload();
        break;
    case 40:
        // Reload asked the window for a refresh, and Reconfigure reads the Configure tab. Going on
        // before the refresh is done would write whatever the tab held before.
        if (!m_mainWindow->m_refreshPending)
            Reconfigure();
        break;
    case 50:
        Finish();
        break;
    default:
        break;
    }
}

// The image checked again, the logger's data backed up under a name of its own, then the way
// to the upload: older q7 loggers first restart ready for it.
bool CFirmware::Prepare()
{
    ui->m_progressBarUpgrade->setRange(0, kProgressEnd);
    ui->m_progressBarUpgrade->setValue(0);
    // Forgets the backup of an earlier run, so that a stop before the new one is made does not
    // name it. UpdateUi then disables the Upgrade button, as the state is already 1.
    m_backupFile.clear();
    UpdateUi();
    LoggerRecord* logger = Logger();
    const FirmwareFormat* format = Format();
    if (!logger || !format) {
        Stop(tr("The logger is not connected."));
        return false;
    }
    if (ConnectedOfKind() > 1) {
        Stop(tr("Unplug the other loggers of this kind first."));
        return false;
    }
    // Read again from the disk, because the file may have changed since it was chosen.
    const FirmwareFile image = LoadFirmwareFile(m_newFirmwareFile, *format);
    if (!image.Usable()) {
        Audit("Firmware refused: " + m_serial + ": " + m_newFirmwareFile + ": " + image.error);
        Stop(image.error);
        return false;
    }
    const QString backup = m_mainWindow->m_app->GetSaveFolder() + "/" + FileNameSerial(m_serial) + "_backup_"
                           + QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss") + ".qrv";
    // On a logger's drive the copy would be the first thing the upgrade erases.
    const bool onLoggerDrive = m_mainWindow->m_app->m_loggerDrives.Hold(backup);
    bool saved = false;
    quint8 status = 0;
    QString error;
    WithDriver(*logger, [&](auto& driver) {
        // The conditions are tested from left to right: the driver writes only when the target is
        // off the loggers' drives and no file of that name exists, so an older backup is not
        // overwritten.
        saved = !onLoggerDrive && !QFile::exists(backup) && driver.SaveLoggerFile(backup);
        error = onLoggerDrive ? LoggerDrives::Refusal() : driver.m_fileError;
        status = BytesOf(driver.Quorv)[kStatusByte];
    });
    if (!saved) {
        Stop(tr("The logger's data could not be backed up: ") + backup + " " + error);
        return false;
    }
    // Set only once the file is saved, so that messages name a backup that was really written.
    m_backupFile = backup;
    Audit("Firmware upgrade: " + m_serial + ": backup " + backup);

    if (m_type == DeviceTypeORik) {
        Show(-1, tr("Prepare Firmware Upgrade"));
        m_state = 10;
    } else if (m_currentMajor >= SecondGenerationMajor(m_type)) {
        Show(10, tr("Upload Firmware"));
        // The request bit decides for older q7 loggers: a status of 0x41 has 0x40 set, so the
        // logger is ready and the upload comes next; with 0x01 it must first restart, by way of
        // state 5.
        m_state = 10;
    } else if (status & kUpgradeRequest) {
        m_state = 10;
    } else {
        Show(-1, tr("Reboot Logger"));
        m_state = 5;
    }
    return true;
}

// The settings and the upgrade request into the logger, which then restarts.
bool CFirmware::RequestRestart()
{
    LoggerRecord* logger = Logger();
    // No Stop here: the state stays as it is and the next tick tries again. Upload, Reload and
    // Reconfigure treat a missing logger the same way.
    if (!logger)
        return false;
    // Stays false for a driver outside the q7 family, which has no such request, and the run would
    // then stop.
    bool ok = false;
    WithDriver(*logger, [&](auto& driver) {
        using Driver = std::decay_t<decltype(driver)>;
        if constexpr (DriverTraits<Driver>::Q7Family) {
            ConfigTab(driver).ConfigFromSettings(*logger);
            // Sets the one bit and keeps the rest, so 0x01 becomes 0x41. It must be in place
            // before WriteConfig, which is called only if the clock command succeeded.
            BytesOf(driver.Quorv)[kStatusByte] |= kUpgradeRequest;
            ok = driver.SendSetClock(*logger) && driver.WriteConfig(driver.m_dataPath);
        }
    });
    if (!ok) {
        Stop(tr("The upgrade request could not be written to the logger."));
        return false;
    }
    m_state = 6;
    return true;
}

bool CFirmware::Upload()
{
    LoggerRecord* logger = Logger();
    const FirmwareFormat* format = Format();
    if (!logger || !format)
        return false;
    Show(10, tr("Upload Firmware..."));
    QString why;
    if (m_newFirmwareFile.endsWith(".hex")) {
        if (!ConvertHexFirmware(m_newFirmwareFile, *format, &why)) {
            Audit("Firmware refused: " + m_serial + ": " + m_newFirmwareFile + ": " + why);
            Stop(why);
            return false;
        }
        // The converted file is the chosen one from here on: UpgradeFirmware, the audit entry and
        // the text field use its path. A file with another ending is uploaded as it is.
        m_newFirmwareFile = ConvertedImagePath(m_newFirmwareFile);
    }
    bool ok = false;
    WithDriver(*logger, [&](auto& driver) {
        using Driver = std::decay_t<decltype(driver)>;
        if constexpr (DriverTraits<Driver>::Q7Family) {
            if (!driver.SendSetClock(*logger)) {
                why = tr("The clock command could not be written.");
                // Leaves only the inner function. ok is still false, so the check below stops the
                // run with this reason.
                return;
            }
        }
        ok = UpgradeFirmware(driver.m_dataPath, m_newFirmwareFile, *format, &why, m_driveWriter);
    });
    if (!ok) {
        Stop(why);
        return false;
    }
    Audit("Firmware upgrade: " + m_serial + ": " + m_newFirmwareFile + " " + FirmwareVersionText(m_newVersion)
          + " written");
    m_state = 15;
    return true;
}

// The logger is back: its backup, with the new version and no records, becomes its
// configuration, which the window's refresh puts into the Configure tab.
bool CFirmware::Reload()
{
    LoggerRecord* logger = Logger();
    // While a second logger of the kind is connected the step just waits, and goes on once that
    // one is unplugged.
    if (!logger || ConnectedOfKind() > 1)
        return false;
    Show(30, tr("Reconfigure the logger..."));
    CMainApp* app = m_mainWindow->m_app;
    // m_current is an index, found as the distance from the start of the list: the third record
    // gives 2.
    app->m_current = qint32(logger - app->m_loggers.data());
    const Family* family = FamilyOf(m_type, m_model);
    bool ok = false;
    WithDriver(*logger, [&](auto& driver) {
        // The logger's path is kept over the reading of the backup and put back even when that
        // fails, so that later writes go to the logger's drive whatever the reading leaves there.
        const QString dataPath = driver.m_dataPath;
        ok = driver.ReadSavedFile(m_backupFile, true);
        driver.m_dataPath = dataPath;
        if (!ok)
            return;
        quint8* bytes = BytesOf(driver.Quorv);
        // The backup brings back the old record count, but the recording is no longer in the
        // logger; both bytes of the count are cleared.
        bytes[kRecordCount] = 0;
        bytes[kRecordCount + 1] = 0;
        // The backup also holds the old version, which must not go back into the logger. For a
        // q7Lcd image with major 5, minor 3 and letter b, bytes 2, 3 and 286 take these values.
        bytes[kVersionByte] = quint8(m_newVersion.major);
        bytes[kMinorByte] = quint8(m_newVersion.minor);
        bytes[family->letterByte] = quint8(m_newVersion.letter);
        // Logger() searches by type and connection, so both are set in the record for the steps
        // that follow.
        logger->m_type = bytes[1];
        logger->m_connected = 1;
    });
    if (!ok) {
        Stop(tr("The backup could not be read: ") + m_backupFile);
        return false;
    }
    m_mainWindow->m_refreshPending = 1;
    m_state = 40;
    return true;
}

// The Configure tab, the settings and a new template written to the logger, in its family's
// order; the upgrade request is cleared.
bool CFirmware::Reconfigure()
{
    LoggerRecord* logger = Logger();
    if (!logger)
        return false;
    CMainApp* app = m_mainWindow->m_app;
    // Staged in a file of this account's own, gone when the step ends.
    const std::unique_ptr<QTemporaryFile> staged = Platform::MakePrivateStagingFile(".pdf");
    if (!staged) {
        Stop(tr("No temporary file can be made for the logger's PDF; its backup is ") + m_backupFile);
        return false;
    }
    const QString pdfPath = staged->fileName();
    CPdf pdf(app, app->m_settings, app->m_textTable);
    pdf.m_userInitials = app->m_userAdmin->CurrentUserInitials();
    bool ok = false;
    WithDriver(*logger, [&](auto& driver) {
        using Driver = std::decay_t<decltype(driver)>;
        Ui::MainWindow* form = m_mainWindow->ui;
        const bool box = std::is_same_v<Driver, CoRik>;
        // The box logger takes the form's values before its template is made; the others take them
        // after the PDF is prepared, further down.
        if (box)
            ConfigTab(driver).ConfigFromUi(form, logger->m_connected);
        MakeTemplate(pdf, driver, *logger, pdfPath);
        // MakeTemplate returns nothing, so the size of the file tells whether a PDF was made. From
        // here each step runs only if those before it succeeded, and after a failure nothing more
        // is written.
        ok = QFileInfo(pdfPath).size() > 0;
        driver.SetPdfFile(pdfPath);
        ok = ok && driver.PreparePdfTemplate(pdfPath);
        if (!box)
            ConfigTab(driver).ConfigFromUi(form, logger->m_connected);
        ConfigTab(driver).ConfigFromSettings(*logger);
        ok = ok && driver.SendSetClock(*logger);
        // Clears only the request bit, 0x41 becoming 0x01, and must come before WriteConfig;
        // otherwise the new configuration could still carry the request.
        if constexpr (DriverTraits<Driver>::Q7Family)
            BytesOf(driver.Quorv)[kStatusByte] &= quint8(~kUpgradeRequest);
        // The q7Mu and the box logger take their data file before their PDF.
        if (std::is_same_v<Driver, Cq7Mu> || box) {
            ok = ok && driver.WriteConfig(driver.m_dataPath) && driver.CopyPdf(pdfPath, driver.m_dataPath);
        } else {
            ok = ok && driver.CopyPdf(pdfPath, driver.m_dataPath) && driver.WriteConfig(driver.m_dataPath);
        }
        if constexpr (std::is_same_v<Driver, CoRik>)
            ok = ok && driver.SendCommand(*logger, ".0B00\r\n");
    });
    if (!ok) {
        Stop(tr("The logger could not be reconfigured; its backup is ") + m_backupFile);
        return false;
    }
    m_state = 50;
    return true;
}

// The backup stays: the upgrade erased the logger's recording, and it is the only copy.
void CFirmware::Finish()
{
    Show(kProgressEnd, tr("Upgrade done..."));
    Audit("Firmware upgrade done: " + m_serial + ": " + FirmwareVersionText(m_newVersion) + " (backup: " + m_backupFile
          + ")");
    // The index is worked out again, as the list may have changed since Reload; with the logger
    // away the selection stays as it is.
    if (LoggerRecord* logger = Logger())
        m_mainWindow->m_app->m_current = qint32(logger - m_mainWindow->m_app->m_loggers.data());
    UpdateUi();
    m_state = 0;
    if (m_closeWhenDone)
        accept();
}
