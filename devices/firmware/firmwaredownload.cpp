/*
 * Runs a firmware download as a chain of callbacks: Start asks for the list file, and each handler
 * either requests the next file through Fetch or ends the run through Finish. The order matters,
 * because the name from the list and the verified manifest are kept in members until the image
 * arrives and is checked against both. The counter m_run ties an answer to the Start that asked
 * for it. Image bytes reach the disk only in the last step, after their digest has matched.
 */
#include "firmwaredownload.h"

#include "app/atomicwrite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The context of the messages, declared so that lupdate finds them.
struct DownloadText
{
    Q_DECLARE_TR_FUNCTIONS(FirmwareDownload)
};

} // namespace

std::optional<FirmwareManifest> FirmwareManifest::Verify(const QByteArray& text, const QByteArray& signature,
                                                         const QByteArray& publicKey, QString* why)
{
    // The signature is checked over the whole raw text before a line is parsed, so m_digests is
    // filled from signed text only.
    switch (CheckMakerSignature(text, signature, publicKey)) {
    case MakerSignature::NoKey:
        *why = DownloadText::tr("No maker's key for firmware is installed: images from the server are refused.");
        return std::nullopt;
    case MakerSignature::Invalid:
        *why = DownloadText::tr("The firmware manifest's signature is not the maker's.");
        return std::nullopt;
    case MakerSignature::Valid:
        break;
    }
    FirmwareManifest manifest;
    // Takes 64 hex digits, a space, an optional space or asterisk and a name without whitespace,
    // which covers both line forms that sha256sum writes. Other lines are skipped without an
    // error, and a name listed twice keeps its later digest.
    static const QRegularExpression line("^([0-9a-fA-F]{64}) [ *]?(\\S+)$");
    for (const QByteArray& raw : text.split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(raw.trimmed()));
        if (match.hasMatch())
            manifest.m_digests.insert(match.captured(2), QByteArray::fromHex(match.captured(1).toLatin1()));
    }
    return manifest;
}

bool FirmwareManifest::Lists(const QString& name, const QByteArray& bytes) const
{
    const auto found = m_digests.constFind(name);
    // Raw digests are compared, so the case of the hex digits in the manifest does not matter.
    return found != m_digests.constEnd() && *found == QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool IsServerImageName(const QString& name, const QString& prefix)
{
    // With the prefix "q7Lcd_", "q7Lcd_5_03B.qvf" passes: the rest is "5_03B.qvf". The pattern
    // admits no path separator, and an empty prefix is refused because every name starts with it.
    static const QRegularExpression rest("^[0-9]{1,3}_[0-9]{2}[A-Za-z]\\.qvf$");
    return name.startsWith(prefix) && !prefix.isEmpty() && rest.match(name.mid(prefix.size())).hasMatch();
}

QString FirmwareDownloadFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/firmware";
    if (!QDir().mkpath(folder))
        return QString();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

FirmwareDownload::FirmwareDownload(QObject* parent, FirmwareFetch fetch, QByteArray publicKey, QString folder)
    : QObject(parent)
    , m_fetch(std::move(fetch))
    , m_publicKey(std::move(publicKey))
    , m_folder(std::move(folder))
{
}

void FirmwareDownload::Start(const QString& listFile, const QString& prefix)
{
    // A new number makes Fetch drop the answers of a run still under way; finished is not called
    // for that earlier run.
    ++m_run;
    m_running = true;
    m_prefix = prefix;
    m_imageName.clear();
    m_verified.reset();
    if (!m_fetch) {
        Finish(QString(), DownloadText::tr("No maker's server is set up."));
        return;
    }
    Fetch(listFile, &FirmwareDownload::ListReceived);
}

void FirmwareDownload::Fetch(const QString& name, void (FirmwareDownload::*step)(bool, const QByteArray&))
{
    QPointer<FirmwareDownload> self(this);
    const int run = m_run;
    // An answer may come after the object is gone, after the run has ended or after another Start.
    // If Start is called twice, an answer to run 1 finds m_run at 2 and is dropped. The pointer is
    // tested first because the other tests read the object.
    m_fetch(name, [self, run, step](bool ok, const QByteArray& bytes) {
        if (self && self->m_running && self->m_run == run)
            (self->*step)(ok, bytes);
    });
}

void FirmwareDownload::ListReceived(bool ok, const QByteArray& bytes)
{
    // The list names one file; its line breaks are no part of the name.
    const QString name = QString::fromLatin1(bytes).remove('\r').remove('\n').trimmed();
    if (!ok)
        return Finish(QString(), DownloadText::tr("The firmware list could not be fetched."));
    // Checked before use, as the name goes into a request and later into a file path.
    if (!IsServerImageName(name, m_prefix))
        return Finish(QString(), DownloadText::tr("The server named no firmware image of this logger: ") + name.left(64));
    m_imageName = name;
    Fetch(FirmwareManifestName, &FirmwareDownload::ManifestReceived);
}

void FirmwareDownload::ManifestReceived(bool ok, const QByteArray& bytes)
{
    if (!ok)
        return Finish(QString(), DownloadText::tr("The firmware manifest could not be fetched."));
    // Kept unchanged until the signature arrives, since that covers these exact bytes.
    m_manifest = bytes;
    Fetch(FirmwareSignatureName, &FirmwareDownload::SignatureReceived);
}

void FirmwareDownload::SignatureReceived(bool ok, const QByteArray& bytes)
{
    QString why;
    if (!ok)
        return Finish(QString(), DownloadText::tr("The firmware manifest's signature could not be fetched."));
    m_verified = FirmwareManifest::Verify(m_manifest, bytes, m_publicKey, &why);
    if (!m_verified)
        return Finish(QString(), why);
    Fetch(m_imageName, &FirmwareDownload::ImageReceived);
}

void FirmwareDownload::ImageReceived(bool ok, const QByteArray& bytes)
{
    if (!ok)
        return Finish(QString(), DownloadText::tr("The firmware image could not be fetched: ") + m_imageName);
    // m_verified is set here: this step is requested only after a successful Verify, and a Start
    // that resets it also changes m_run.
    if (!m_verified->Lists(m_imageName, bytes))
        return Finish(QString(), DownloadText::tr("The firmware image is not the one the maker signed: ") + m_imageName);
    QString error;
    // Without this test the path would begin at the root, as "/" and the image name.
    if (m_folder.isEmpty())
        return Finish(QString(), DownloadText::tr("No folder for downloaded firmware."));
    const QString path = m_folder + "/" + m_imageName;
    if (!WriteFileAtomic(path, bytes, &error))
        return Finish(QString(), DownloadText::tr("The firmware image could not be saved: ") + error);
    Finish(path, QString());
}

void FirmwareDownload::Finish(const QString& path, const QString& error)
{
    // Cleared before the callback so that finished may call Start again; cleared afterwards, it
    // would mark the new run as over and its answers would be dropped.
    m_running = false;
    if (finished)
        finished(path, error);
}
