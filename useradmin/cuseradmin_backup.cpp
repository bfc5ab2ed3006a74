// Backup and restore of the administration folder. A backup holds the user file and the audit
// files without their leading dot, and nothing else of the folder, "check.txt" (the byte sum
// older programs check) and "manifest.txt": the SHA-256 of each of them and a keyed tag over
// the list. A restore trusts the manifest
// alone, brings back only the user file and audit files it lists, and never shortens an audit
// file of the folder: history written since the backup stays. The head record is not backed up:
// a restore sets it to what the folder then holds.
#include "cuseradmin.h"

#include "folderlock.h"
#include "integrity.h"
#include "passwordhash.h"

#include "app/logcategories.h"
#include "app/regularfile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <optional>

namespace {

const QString ManifestName = QStringLiteral("manifest.txt");
const QString CheckName = QStringLiteral("check.txt");

QString BackupName(QString name)
{
    return name.replace(QLatin1String(".QuorvManager"), QLatin1String("QuorvManager"))
        .replace(QLatin1String(".ua"), QLatin1String("ua"));
}

QString RestoredName(const QString& backupName) { return "." + BackupName(backupName); }

// The user file and the audit files, by exact name: nothing else enters the folder on restore.
bool IsCounted(const QString& backupName)
{
    static const QRegularExpression counted(QStringLiteral("^(ua\\.bin|QuorvManagerAudit-\\d{6}\\.txt)$"));
    return counted.match(backupName).hasMatch();
}

// Regular files only: a link, a pipe or a device in either folder is neither copied nor read.
QStringList PlainFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
}

constexpr qint64 MaxCopyBytes = 64 * 1024 * 1024;

std::optional<QByteArray> ReadWhole(const QString& path) { return RegularFile::Read(path, MaxCopyBytes); }

// A file is replaced only by a complete copy, and never through a link. A backup holds password
// hashes and the trail: its files have the administration files' permissions from their first
// byte on, whatever the umask.
bool WriteWhole(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    return RegularFile::Write(path, bytes, nullptr, permissions);
}

qint32 ByteSum(const QByteArray& bytes)
{
    quint32 sum = 0;
    for (const char byte : bytes)
        sum += quint32(qint32(qint8(byte)));
    return qint32(sum);
}

QString Digest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The digests listed by a manifest whose tag holds; none otherwise.
std::optional<QMap<QString, QString>> ReadManifest(const QString& folder)
{
    const std::optional<QByteArray> bytes = ReadWhole(folder + "/" + ManifestName);
    if (!bytes)
        return std::nullopt;
    const QString text = QString::fromUtf8(*bytes);
    const qsizetype tagLine = text.lastIndexOf(Integrity::TagPrefix);
    if (tagLine < 0 || (tagLine > 0 && text[tagLine - 1] != '\n'))
        return std::nullopt;
    const QString body = text.left(tagLine);
    const QByteArray tag = QByteArray::fromHex(text.mid(tagLine + Integrity::TagPrefix.size()).trimmed().toLatin1());
    if (!Integrity::TagMatches(body.toUtf8(), tag))
        return std::nullopt;
    QMap<QString, QString> digests;
    for (const QString& line : body.split('\n', Qt::SkipEmptyParts)) {
        const qsizetype gap = line.indexOf(QLatin1String("  "));
        if (gap < 0)
            return std::nullopt;
        digests.insert(line.mid(gap + 2), line.left(gap));
    }
    return digests;
}

} // namespace

qint32 CUserAdmin::FileByteSum(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadWhole(path);
    return bytes ? ByteSum(*bytes) : -1;
}

bool CUserAdmin::Backup(const QString& destination)
{
    if (!Integrity::HasKey())
        return false;
    quint32 sum = 0;
    QString manifest;
    for (const QString& name : PlainFiles(m_folder)) {
        const QString backupName = BackupName(name);
        qCDebug(lcUserAdmin).noquote() << QString("Backup: %1").arg(name);
        if (!IsCounted(backupName))
            continue;
        const std::optional<QByteArray> bytes = ReadWhole(m_folder + "/" + name);
        if (!bytes || !WriteWhole(destination + "/" + backupName, *bytes, FilePermissions()))
            return false;
        sum += quint32(ByteSum(*bytes));
        manifest += Digest(*bytes) + "  " + backupName + "\n";
    }
    manifest += Integrity::TagPrefix + QString::fromLatin1(Integrity::Tag(manifest.toUtf8()).toHex()) + "\n";
    return WriteWhole(destination + "/" + CheckName, QString::asprintf("%X", ~sum).toLatin1(), FilePermissions())
        && WriteWhole(destination + "/" + ManifestName, manifest.toUtf8(), FilePermissions());
}

// The manifest's tag holds, it lists exactly the counted files of the folder, and each has
// the digest it lists.
bool CUserAdmin::CheckRestoreIntegrity(const QString& folder) const
{
    const std::optional<QMap<QString, QString>> digests = ReadManifest(folder);
    if (!digests)
        return false;
    QStringList counted;
    for (const QString& name : PlainFiles(folder)) {
        if (IsCounted(name))
            counted.append(name);
    }
    if (counted != digests->keys())
        return false;
    for (const QString& name : counted) {
        const std::optional<QByteArray> bytes = ReadWhole(folder + "/" + name);
        if (!bytes || Digest(*bytes) != digests->value(name))
            return false;
    }
    return true;
}

bool CUserAdmin::IsBackupAdministrator(const QString& folder, const QString& name, const QString& password,
                                       UserRecord* admin) const
{
    const std::optional<QByteArray> bytes = ReadWhole(folder + "/ua.bin");
    if (!bytes || password.isEmpty())
        return false;
    const UserFile::Content content = UserFile::Parse(*bytes, [] { return false; });
    for (const UserRecord& user : content.store.users) {
        if (user.login == name && (user.flags & UserRecord::Admin) && (user.flags & UserRecord::Active)
            && IsCurrent(user) && PasswordHash::Verify(user.password, password)) {
            *admin = user;
            return true;
        }
    }
    return false;
}

// Under the folder's lock: no workstation writes meanwhile.
bool CUserAdmin::Restore(const QString& folder)
{
    FolderLock lock(this);
    if (!lock || !CheckRestoreIntegrity(folder))
        return false;
    // Audit files whose history went another way than the folder's are kept aside.
    const QString aside = m_folder + "/Restored-" + m_clock().toString("yyyyMMdd-hhmmss");
    for (const QString& name : PlainFiles(folder)) {
        if (!IsCounted(name))
            continue;
        const std::optional<QByteArray> bytes = ReadWhole(folder + "/" + name);
        const QString live = m_folder + "/" + RestoredName(name);
        qCDebug(lcUserAdmin).noquote() << QString("copy: %1 - %2").arg(folder + "/" + name, live);
        if (!bytes)
            return false;
        const std::optional<QByteArray> current = name == QLatin1String("ua.bin") ? std::nullopt : ReadWhole(live);
        if (current && current->startsWith(*bytes))
            continue;
        QString target = live;
        if (current && !bytes->startsWith(*current)) {
            if (QDir().mkpath(aside))
                ProtectFolder(aside);
            target = aside + "/" + RestoredName(name);
        }
        if (!WriteWhole(target, *bytes, FilePermissions()))
            return false;
    }
    // The restored folder is the administrator's word: the head record takes it as it is.
    if (ReloadStore())
        RebaseHead();
    m_trailProblem = TrailCheck();
    return true;
}
