#pragma once
// Firmware images from the maker's server. The server's firmware folder holds, besides each
// family's list file that names its newest image, the maker's manifest "firmware.manifest"
// (lines "<SHA-256 in hex>  <file name>") and its Ed25519 signature "firmware.manifest.sig"
// (Base64). An image is kept only when the manifest verifies with the maker's public key (an
// installation value) and lists the image's name with the digest of the bytes received; it is
// saved under its checked name in a private download folder and nowhere else.

#include "makersignature.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Asks the server for one file of its firmware folder; done(ok, bytes) follows, later or at
// once. An empty function means no server.
using FirmwareDone = std::function<void(bool ok, const QByteArray& bytes)>;
using FirmwareFetch = std::function<void(const QString& fileName, const FirmwareDone& done)>;

constexpr const char* FirmwareManifestName = "firmware.manifest";
constexpr const char* FirmwareSignatureName = "firmware.manifest.sig";

class FirmwareManifest
{
public:
    // The manifest when signature (Base64) is the maker's signature of text under publicKey
    // (Base64 of the 32 raw bytes); otherwise nothing, with the reason.
    static std::optional<FirmwareManifest> Verify(const QByteArray& text, const QByteArray& signature,
                                                  const QByteArray& publicKey, QString* why);
    // The manifest names the file with the SHA-256 of bytes.
    bool Lists(const QString& name, const QByteArray& bytes) const;

private:
    QMap<QString, QByteArray> m_digests; // file name → SHA-256
};

// A name the server may give an image of the family: the prefix ("q7Lcd_"), the major, "_",
// the minor in two digits, the revision letter and ".qvf". Nothing else becomes a file name.
bool IsServerImageName(const QString& name, const QString& prefix);

// The private folder for downloaded images, made (owner only) when missing; empty on failure.
QString FirmwareDownloadFolder();

// One download of the newest image of a family: the list file, the manifest and its
// signature, then the image; finished(path, error) once, with the saved image's path or why
// nothing was kept.
class FirmwareDownload : public QObject
{
    Q_OBJECT
public:
    FirmwareDownload(QObject* parent, FirmwareFetch fetch, QByteArray publicKey, QString folder);

    void Start(const QString& listFile, const QString& prefix);
    bool Running() const { return m_running; }

    std::function<void(const QString& path, const QString& error)> finished;

private:
    void ListReceived(bool ok, const QByteArray& bytes);
    void ManifestReceived(bool ok, const QByteArray& bytes);
    void SignatureReceived(bool ok, const QByteArray& bytes);
    void ImageReceived(bool ok, const QByteArray& bytes);
    void Finish(const QString& path, const QString& error);
    // Fetches name; the answer reaches step unless a newer download has started meanwhile.
    void Fetch(const QString& name, void (FirmwareDownload::*step)(bool, const QByteArray&));

    FirmwareFetch m_fetch;
    QByteArray m_publicKey;
    QString m_folder;
    QString m_prefix;
    QString m_imageName;
    QByteArray m_manifest;
    std::optional<FirmwareManifest> m_verified;
    bool m_running = false;
    int m_run = 0;
};
