// The application's exchanges with the maker's servers: calibration dates and coefficient files
// per serial, certificate updates, the version check, firmware files and the certificate upload.
// Every request carries the serial it asked for; a reply is used only for that serial.
#include "cmainapp.h"

#include "cdownloader.h"
#include "csecretstore.h"
#include "ftpsupload.h"
#include "installation.h"
#include "serverprotocol.h"
#include "version.h"
#include "devices/firmware/makersignature.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "devices/q7mu/cq7mu.h"
#include "devices/sectorbytes.h"
#include "ui/mainwindow.h"
#include "useradmin/cuseradmin.h"

#include <QMessageBox>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

namespace {

// Bits of m_serverRequests. A bit goes on before its request is sent and comes off first thing in
// the reply handler, ahead of the failure test, so a failed request does not stay marked as
// running. An update sets two: RequestUpdate and the bit of its kind, and the kind's bit also
// tells UpdateAnswered which message to show. The version check and the upgrade download mark
// nothing here; they use m_downloadKind.
enum RequestBit : quint8 {
    RequestDates = 1,
    RequestUpdate = 2,
    RequestCalFile = 4,
    RequestList = 8,
    RequestDownload = 16,
    RequestDescriptionUpdate = 32,
    RequestDatesUpdate = 64
};

// The update script answers in short texts, which the web server may label as either kind.
const FetchLimits kScriptReply{16 * 1024, 20000, {"text/plain", "text/html"}};
const FetchLimits kCoefficientFile{64 * 1024, 20000, {"text/plain", "application/octet-stream"}};
const FetchLimits kUpgradeInfo{4 * 1024, 20000, {"text/plain"}};
const FetchLimits kListFile{4 * 1024, 20000, {"text/plain"}};
const FetchLimits kFirmwareImage{8 * 1024 * 1024, 120000, {"application/octet-stream"}};
const FetchLimits kUpgradeProgram{256 * 1024 * 1024, 600000, {"application/octet-stream",
                                                              "application/x-msdownload"}};
const FetchLimits kUpgradeSignature{1024, 20000, {"text/plain", "application/octet-stream"}};

// "host[:port]/folder": without a "/" the whole text is both host and folder.
FtpsTarget CertificateServer(const AppSettings& settings)
{
    // For example "host:2121/cal/in" gives host "host", port 2121 and folder "cal/in": the first
    // "/" ends the host part, and later ones belong to the folder.
    const QString address = settings.calCertServerAddress.trimmed();
    const qsizetype slash = address.indexOf('/');
    const QString hostPort = slash < 0 ? address : address.left(slash);
    FtpsTarget target;
    target.folder = slash < 0 ? address : address.mid(slash + 1);
    const qsizetype colon = hostPort.lastIndexOf(':');
    target.host = colon < 0 ? hostPort : hostPort.left(colon);
    // Without a ":" the port is left at the default of FtpsTarget.
    if (colon >= 0) {
        bool ok = false;
        const uint port = hostPort.mid(colon + 1).toUInt(&ok);
        // The range is tested before the cast, which would otherwise wrap: 70000 would become
        // 4464. A port that is no number or is above 65535 becomes 0.
        target.port = ok && port <= 0xFFFF ? quint16(port) : 0;
    }
    target.user = settings.calCertFtpUser;
    target.password = settings.calCertFtpPass;
    // One trust list for every connection of the program.
    target.caCertificates = QSslConfiguration::defaultConfiguration().caCertificates();
    return target;
}

// A ProgramVersion that cannot be read as a number counts as 0, so CheckUpgrade then takes a
// server version with a number above 0 as newer.
quint32 OwnVersion() { return ServerProtocol::VersionNumber(ProgramVersion).value_or(0); }

// Why the upgrade program is not kept; empty when the maker signed it.
QString UpgradeRefusal(const QByteArray& program, const QByteArray& signature)
{
    // Run by the downloader on the received program bytes, with the signature fetched before them.
    // An empty text means accepted, and that is also what leaves the function after the switch, so
    // a new MakerSignature value needs a case of its own that returns a reason.
    switch (CheckMakerSignature(program, signature, InstallationValue(FirmwareKeySetting).toByteArray())) {
    case MakerSignature::NoKey:
        return CMainApp::tr("No maker's key is installed, so the upgrade program cannot be checked.");
    case MakerSignature::Invalid:
        return CMainApp::tr("The upgrade program is not the one the maker signed.");
    case MakerSignature::Valid:
        break;
    }
    return QString();
}

} // namespace

// The pointer goes into m_loggers and holds only until that list changes: adopting or removing a
// logger may move the records. Fetch it again after a call that can do so. It is null when nothing
// is selected, which m_current shows as -1.
LoggerRecord* CMainApp::CurrentRecord()
{
    if (m_current < 0 || m_current >= m_loggers.size())
        return nullptr;
    return &m_loggers[m_current];
}

// Compares the serial with the current record alone and does not search the list. A logger that is
// still connected but no longer selected therefore gives null, and that is how the reply handlers
// drop an answer that comes after the selection moved on.
LoggerRecord* CMainApp::RecordOfSerial(const QString& serial)
{
    if (m_current < 0 || m_current >= m_loggers.size() || m_loggers[m_current].m_serial != serial)
        return nullptr;
    return &m_loggers[m_current];
}

// ---- Calibration dates and certificate updates --------------------------------------------

void CMainApp::PostToUpdateScript(const ServerProtocol::UpdateRequest& request,
                                  std::function<void(const ServerReply&)> done)
{
    // The date query and both kinds of update go out here as one form field. The request is not
    // checked again, so callers test IsValid() first.
    m_downloader->Post(request.url, {{QStringLiteral("set"), request.set}}, kScriptReply, this, std::move(done));
}

// The dates arrive later, in DatesReceived. On the paths where they cannot arrive,
// m_configureAfterCalDates is cleared, so the configuration waiting for them is given up.
void CMainApp::RequestCalDates(const QString& serial)
{
    const ServerProtocol::UpdateRequest request = ServerProtocol::CalDatesQuery(MakerServerAddress(), serial);
    if (!request.IsValid()) {
        m_parent->m_configureAfterCalDates = false;
        // Without a server nothing was asked, so there is nothing to report.
        if (!MakerServerAddress().isEmpty())
            m_parent->ShowStatusMessage(tr("Calibration dates cannot be asked for this serial: ") + serial, 10);
        return;
    }
    // Set before the post, because the handler clears it; set afterwards, it could stay on if the
    // handler had already run.
    m_serverRequests |= RequestDates;
    // The serial is captured by value: the selection may change before the answer comes, and
    // DatesReceived has to compare with the serial that was asked for.
    PostToUpdateScript(request, [this, serial](const ServerReply& reply) {
        m_serverRequests &= ~RequestDates;
        if (!reply.ok) {
            // Nothing to configure with: the dates did not come.
            m_parent->m_configureAfterCalDates = false;
            m_parent->ShowStatusMessage(tr("Calibration dates not received: ") + reply.error, 10);
            return;
        }
        DatesReceived(serial, QString::fromUtf8(reply.body));
    });
}

void CMainApp::DatesReceived(const QString& serial, const QString& text)
{
    // A reply that cannot be parsed, or whose logger is no longer current, is dropped without a
    // message.
    const std::optional<ServerProtocol::CalDatesReply> reply = ServerProtocol::ParseCalDatesReply(text);
    if (!reply || !RecordOfSerial(serial))
        return;
    for (const QString& item : reply->dateItems)
        m_parent->SetCalibrationDatesFromServer(item);
    // Setting the dates may have configured the logger and read it again.
    const LoggerRecord* record = RecordOfSerial(serial);
    // Keeps the exchange from going round for ever, since an accepted description makes the window
    // ask for the dates again. If the logger says "A" and the server "B", "A" is sent once; should
    // the next reply still say "B", nothing more is sent until the logger's description changes.
    // For a serial not yet in m_descriptionsSent, value() gives an empty text, so an empty
    // description is not sent either.
    if (record && m_settings.modeCalUpdateEnable != 0 && record->m_description != reply->description
        && m_descriptionsSent.value(serial) != record->m_description) {
        // Noted before the outcome is known, so a failed update is not repeated at the next date
        // reply.
        m_descriptionsSent.insert(serial, record->m_description);
        UpdateCalDescription(serial, record->m_description);
    }
}

// Both dates are results for the caller. They stay untouched when no logger is current, but are
// already filled in when the request is then refused or fails.
void CMainApp::UpdateCalDates(qint32 daysBack, QDate& calDate, QDate& dueDate)
{
    if (m_current < 0 || m_current >= m_loggers.size())
        return;
    const QString serial = m_loggers[m_current].m_serial;
    // With daysBack 30 on 31 March the calibration date is 1 March, and the due date 1 March of
    // the next year. A calibration on 29 February falls due on 28 February.
    calDate = QDate::currentDate().addDays(-daysBack);
    dueDate = calDate.addYears(1);
    // The serial is checked before the parameter is built from it; a bad one yields an empty
    // request, which takes the same refusal path as a missing server.
    const ServerProtocol::UpdateRequest request = ServerProtocol::IsValidSerial(serial)
        ? ServerProtocol::CalUpdate(MakerServerAddress(), *m_cipher,
                                    ServerProtocol::CalDatesParameter(serial, calDate, dueDate))
        : ServerProtocol::UpdateRequest();
    if (!request.IsValid()) {
        // No answer will follow, so the countdown is stopped here as it is after a failed post.
        m_parent->m_calDatesCountdown = 0;
        m_parent->ShowStatusMessage(tr("The calibration dates cannot be sent for this serial: ") + serial, 10);
        return;
    }
    // Both bits go on together and come off together in the handler.
    m_serverRequests |= RequestUpdate | RequestDatesUpdate;
    PostToUpdateScript(request, [this, serial](const ServerReply& reply) {
        m_serverRequests &= ~(RequestUpdate | RequestDatesUpdate);
        if (!reply.ok) {
            // The logger is configured with the server's dates only once the server has them.
            m_parent->m_calDatesCountdown = 0;
            m_parent->ShowStatusMessage(tr("The calibration dates were not updated: ") + reply.error, 10);
            return;
        }
        // UpdateAnswered reads the description only for a description update, so an empty one will
        // do.
        UpdateAnswered(serial, RequestDatesUpdate, QString());
    });
}

void CMainApp::UpdateCalDescription(const QString& serial, const QString& description)
{
    // Serial and description must both pass before either is put into the request; otherwise an
    // empty request leads to the message below.
    const ServerProtocol::UpdateRequest request =
        ServerProtocol::IsValidSerial(serial) && ServerProtocol::IsSendableDescription(description)
        ? ServerProtocol::CalUpdate(MakerServerAddress(), *m_cipher,
                                    ServerProtocol::CalDescriptionParameter(serial, description))
        : ServerProtocol::UpdateRequest();
    if (!request.IsValid()) {
        m_parent->ShowStatusMessage(tr("This description cannot be sent to the server: ") + description, 10);
        return;
    }
    m_serverRequests |= RequestUpdate | RequestDescriptionUpdate;
    PostToUpdateScript(request, [this, serial, description](const ServerReply& reply) {
        m_serverRequests &= ~(RequestUpdate | RequestDescriptionUpdate);
        if (!reply.ok) {
            m_parent->ShowStatusMessage(tr("The certificate description was not updated: ") + reply.error, 10);
            return;
        }
        UpdateAnswered(serial, RequestDescriptionUpdate, description);
    });
}

void CMainApp::UpdateAnswered(const QString& serial, quint8 kindBit, const QString& description)
{
    // When another logger has been selected meanwhile, there is neither a message nor a new query,
    // as the window now shows something else.
    if (!RecordOfSerial(serial))
        return;
    if (kindBit == RequestDescriptionUpdate)
        m_parent->ShowStatusMessage(tr("Calibration Certificate Description updated:") + serial + " " + description, 10);
    else
        m_parent->ShowStatusMessage(tr("Calibration Certificate Dates updated:") + serial, 10);
    // Asking again brings back what the server now holds. The reply passes through DatesReceived,
    // where m_descriptionsSent ends the cycle.
    m_parent->AskCalibrationDates();
}

// ---- Coefficient files ----------------------------------------------------------------------

void CMainApp::RequestCalibrationFile(const QString& serial)
{
    const QUrl url = ServerProtocol::CalibrationFile(MakerServerAddress(), serial);
    if (url.isEmpty()) {
        // Ends at once, with the same bits as a failed request: arrived, so that nobody goes on
        // waiting, and failed, so that nothing is used. ReplySetCalibration is dropped too, or a
        // file fetched later for another purpose would be set in the logger.
        m_serverReplies = (m_serverReplies & ~ReplySetCalibration) | ReplyCalArrived | ReplyCalFailed;
        if (!MakerServerAddress().isEmpty())
            m_parent->ShowStatusMessage(tr("The calibration file cannot be asked for this serial: ") + serial, 10);
        return;
    }
    m_serverRequests |= RequestCalFile;
    m_parent->ShowStatusMessage(tr("Get Calibration file from the server: ") + serial + ".ini", 10);
    m_downloader->Get(url, kCoefficientFile, this,
                      [this, serial](const ServerReply& reply) { CalibrationFileReceived(serial, reply); });
}

// Leaves the outcome in m_serverReplies, with ReplyCalArrived set in all cases. A refused or
// unloadable file adds ReplyCalFailed, a file the server does not have adds ReplyNotFound, and a
// loaded one adds neither.
void CMainApp::CalibrationFileReceived(const QString& serial, const ServerReply& reply)
{
    m_serverRequests &= ~RequestCalFile;
    const QString text = QString::fromUtf8(reply.body);
    // The first reason that applies wins: the transfer, then the serial inside the file, then the
    // selection. A "Not Found" text carries no serial to compare and skips the second test, but it
    // still has to be for the current logger.
    QString refusal;
    if (!reply.ok)
        refusal = tr("Calibration file not received: ") + reply.error;
    else if (!text.contains(QStringLiteral("Not Found")) && ServerProtocol::SensorId(text) != serial)
        refusal = tr("The server's calibration file is not the one of this logger: ") + serial;
    else if (!RecordOfSerial(serial))
        refusal = tr("The calibration file came for a logger that is no longer selected: ") + serial;
    if (!refusal.isEmpty()) {
        // Waiters learn that the request ended; nothing is set from it.
        m_serverReplies = (m_serverReplies & ~ReplySetCalibration) | ReplyCalArrived | ReplyCalFailed;
        m_parent->ShowStatusMessage(refusal, 10);
        return;
    }
    // Takes away the failure of an earlier request; from here on only a failed load sets it again.
    m_serverReplies &= ~ReplyCalFailed;
    if (text.contains(QStringLiteral("Not Found"))) {
        // A missing file is an answer and not a failure, so ReplyCalFailed stays off, but a
        // pending set is cancelled because there are no coefficients to set.
        m_serverReplies = (m_serverReplies & ~ReplySetCalibration) | ReplyNotFound | ReplyCalArrived;
        m_parent->ShowStatusMessage(tr("Calibration file not found on the server."), 10);
        return;
    }
    // Arrived is set before the load, so a text that does not load still counts as arrived and
    // merely adds the failure.
    m_serverReplies = (m_serverReplies & ~ReplyNotFound) | ReplyCalArrived;
    if (!m_parent->LoadCalibrationFromServer(text)) {
        m_serverReplies = (m_serverReplies & ~ReplySetCalibration) | ReplyCalFailed;
        return;
    }
    // Coefficients go to the logger only if that was asked for, as ServerStepAtDetection does;
    // otherwise the file is just loaded. The bit serves once and is cleared before the call, so
    // the next file is not set unasked.
    if (m_serverReplies & ReplySetCalibration) {
        m_serverReplies &= ~ReplySetCalibration;
        m_parent->SetCalibration();
    }
    if (m_parent->IsCalReportEnabled())
        m_parent->UpdateGraph();
}

// ---- A newly taken logger -------------------------------------------------------------------

void CMainApp::ServerStepAtDetection(const LoggerRecord& record)
{
    // The same setting that turns off the automatic version check in Timer1Sec also turns off
    // these server requests.
    const bool serverOn = !m_settings.flagAutoUpgradeDisable;
    const bool datesMode = m_settings.modeCalUpdateEnable != 0;
    // The type and the driver pointer are both tested because the status bits are read through the
    // pointer. The first matching case wins: date mode asks for dates, and the coefficient file is
    // not fetched. Without date mode and without the statement, the file is fetched and set. With
    // the statement ticked, coefficients the logger marks as valid are cleared and the calibration
    // is set again, without the server. With the server off and no statement, nothing happens.
    if (record.m_type == DeviceTypeQ7LcdMu && record.m_q7LcdMu) {
        const bool statement = m_parent->IsStatementOfAccuracyChecked();
        if (serverOn && datesMode) {
            RequestCalDates(record.m_serial);
        } else if (serverOn && !statement) {
            // Set before the call, because a request that cannot be made ends at once and takes
            // the bit away; set afterwards, it would wait for some later file.
            m_serverReplies |= ReplySetCalibration;
            m_parent->GetCalibration();
        } else if (statement && TestBit(record.m_q7LcdMu->Quorv.intTemp.alarmStatus, Q7LcdMuBit::CoefficientsValid)) {
            m_parent->ClearCalibration();
            m_parent->SetCalibration();
        }
    } else if (record.m_type == DeviceTypeQ7Mu && record.m_q7Mu) {
        // This kind has no coefficient step here: dates are asked for, or nothing is done. The
        // statement is read from the logger's own alarmEnable bits and not from the window.
        if (serverOn && datesMode && !TestBit(record.m_q7Mu->Quorv.intTemp.alarmEnable, Q7MuBit::Statement))
            RequestCalDates(record.m_serial);
    }
}

// ---- Version check --------------------------------------------------------------------------

void CMainApp::FetchUpgradeInfo()
{
    m_downloadKind = 0;
    const QUrl url = ServerProtocol::UpgradeInfo(MakerServerAddress());
    if (url.isEmpty()) {
        ShowUpgradeMessage(tr("No maker's server is set for this installation."));
        return;
    }
    // An automatic check that fails stays silent, since ShowUpgradeMessage speaks only for one
    // asked from the menu.
    m_downloader->Get(url, kUpgradeInfo, this, [this](const ServerReply& reply) {
        if (reply.ok)
            CheckUpgrade(QString::fromUtf8(reply.body));
        else
            ShowUpgradeMessage(reply.error);
    });
}

// Only a check asked from the menu reports that there is nothing to offer.
void CMainApp::ShowUpgradeMessage(const QString& text)
{
    if (!m_manualUpgradeCheck)
        return;
    // Cleared before the box opens: exec() runs an event loop of its own, in which another reply
    // may arrive, and that one must not open a second box.
    m_manualUpgradeCheck = false;
    QMessageBox box(QMessageBox::Information, ProgramTitle(), text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText); // the server's text is shown, never interpreted
    box.exec();
}

void CMainApp::CheckUpgrade(const QString& text)
{
    m_downloadKind = 0;
    // A text without a line break is ignored without a message. "1.2" splits into one part and
    // stops here, while "1.2" with a line break after it makes two, the second empty, and goes on
    // to the parser.
    if (text.split('\n').size() < 2)
        return;
    const ServerProtocol::UpgradeInfoReply info = ServerProtocol::ParseUpgradeInfo(text);
    if (!info.found || !info.readable) {
        ShowUpgradeMessage(tr("Upgrade information not found on the server:") + "\n " + text);
        return;
    }
    // An older version on the server is never offered as an upgrade.
    if (info.number <= OwnVersion()) {
        // With equal numbers the server's spelling of the version is shown. If the server is
        // behind, say 4 against 5, the program's own version is shown instead.
        ShowUpgradeMessage(tr("This application is up to date: ")
                           + (info.number == OwnVersion() ? info.version : QString(ProgramVersion)));
        return;
    }
    // The question below answers a check from the menu, so no further message is due, even if the
    // offer is declined.
    m_manualUpgradeCheck = false;
    QMessageBox box(QMessageBox::Question, ProgramTitle(),
                    tr("This new version is available: ") + info.version + "\n " + tr("Do you want this upgrade ?"),
                    QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Ok)
        DownloadUpgrade(info.version);
}

// The upgrade program is kept in the private download folder only when the maker's signature,
// published beside it, verifies; this program never starts it.
void CMainApp::DownloadUpgrade(const QString& version)
{
    // With user administration enabled, the authorization comes before any request, and a refusal
    // ends here with nothing fetched. The version is used for these texts only; the address does
    // not depend on it.
    if (m_userAdmin->m_enabled && !m_userAdmin->Authorize(UserRecord::Admin, "Upgrade: " + version, "Upgrade: " + version))
        return;
    // Stays at 10 until UpgradeFinished sets it back to 0, which a failed signature request, a
    // failed or refused program and a saved one all reach.
    m_downloadKind = 10;
    m_downloadName = QString::fromLatin1(UpgradeProgramName);
    // Read once and captured, so the signature and the program come from the same server even if
    // the setting changes between the two requests.
    const QUrl base = MakerServerAddress();
    // The small signature comes first: without it the large program is not requested, and the
    // check of the program needs it at hand. The inner function keeps its own copy of the reply,
    // because the download ends long after this handler has returned.
    m_downloader->Get(ServerProtocol::UpgradeSignature(base), kUpgradeSignature, this,
                      [this, base](const ServerReply& signature) {
                          if (!signature.ok)
                              return UpgradeFinished(signature);
                          m_downloader->Download(
                              ServerProtocol::UpgradeProgram(base), m_downloadName, kUpgradeProgram, this,
                              [this](const ServerReply& reply) { UpgradeFinished(reply); },
                              [signature](const QByteArray& program) { return UpgradeRefusal(program, signature.body); });
                      });
}

void CMainApp::UpgradeFinished(const ServerReply& reply)
{
    // Reset before the box, whose event loop lets other work run while it is open.
    m_downloadKind = 0;
    // Shown also when the check was automatic, since the user agreed to this download. The path is
    // used on success and the error otherwise.
    QMessageBox box(reply.ok ? QMessageBox::Information : QMessageBox::Warning, ProgramTitle(),
                    reply.ok ? tr("The upgrade program was saved; install it from there: ") + reply.path
                             : tr("The upgrade failed: ") + reply.error,
                    QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// ---- Firmware files -------------------------------------------------------------------------

void CMainApp::LoadUrl(qint32 kind, const QUrl& url)
{
    m_downloadKind = 0;
    // These kinds fetch a short text into m_serverLine, and those of the second branch save a
    // firmware file. Any other kind starts nothing and sets no bit.
    if (kind == 5 || kind == 10 || kind == 12) {
        m_serverRequests |= RequestList;
        m_downloader->Get(url, kListFile, this, [this](const ServerReply& reply) {
            m_serverRequests &= ~RequestList;
            // Line breaks are removed, not turned into spaces: "a.bin" followed by a line break
            // becomes "a.bin", but two lines "a" and "b" become "ab". A failure empties the line,
            // so the answer to an earlier request is not mistaken for this one.
            m_serverLine = reply.ok ? QString::fromUtf8(reply.body).remove('\n').remove('\r') : QString();
            if (!reply.ok)
                m_parent->ShowStatusMessage(tr("Firmware list not received: ") + reply.error, 10);
        });
    } else if (kind == 6 || kind == 11 || kind == 13 || kind == 14) {
        m_serverRequests |= RequestDownload;
        // The file is named by m_downloadName, which is not set here, so the caller sets it before
        // calling LoadUrl.
        m_downloader->Download(url, m_downloadName, kFirmwareImage, this, [this](const ServerReply& reply) {
            m_serverRequests &= ~RequestDownload;
            if (!reply.ok) {
                m_parent->ShowStatusMessage(tr("Firmware not received: ") + reply.error, 10);
                return;
            }
            // The path is stored before the bit that announces it. After a failure neither
            // changes: RequestDownload goes off without ReplyDownloaded coming on.
            m_downloadedPath = reply.path;
            m_serverReplies |= ReplyDownloaded;
        });
    }
}

// ---- Certificate upload ---------------------------------------------------------------------

void CMainApp::KeepFtpPassword(const QString& password)
{
    // The outcome comes through a callback, so the window is tested before use. Outcomes other
    // than a missing service are not reported here.
    m_secrets->WriteFtpPassword(password, [this](CSecretStore::Outcome outcome, const QString&) {
        if (outcome == CSecretStore::Outcome::NoService && m_parent)
            m_parent->ShowStatusMessage(
                tr("No secret service answers: the certificate server password is kept for this session only."), 10);
    });
}

void CMainApp::FtpUpload(const QString& folder, const QStringList& fileNames, QObject* receiver,
                         std::function<void(const QString& error)> done)
{
    // All names are checked before anything is sent: if the second of three is refused, the first
    // is not uploaded either.
    QStringList paths;
    for (const QString& name : fileNames) {
        // A name is sent to the server as it is, so it is a plain name of the folder.
        if (!CFtpsUpload::IsSafeName(name.trimmed())) {
            // The error is delivered from the event loop, so done does not run before FtpUpload
            // has returned to its caller. The receiver may be destroyed in between; the QPointer
            // then turns null and the call is left out.
            const QPointer<QObject> guard(receiver);
            const QString error = tr("This file name cannot be sent to the server: ") + name;
            QTimer::singleShot(0, this, [guard, done, error] {
                if (guard)
                    done(error);
            });
            return;
        }
        // Trimmed just as in the check above, so the name that was tested is the name that is
        // used.
        paths.append(folder + "/" + name.trimmed());
    }
    // The target is built anew from the settings for each upload, so a changed address or password
    // applies from the next one.
    m_ftps->Upload(CertificateServer(m_settings), paths, receiver, std::move(done));
}
