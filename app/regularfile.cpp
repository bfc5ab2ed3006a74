/*
 * Reads, replaces, appends to and cuts files by path, refusing links and whatever is no regular
 * file. Append and Truncate open the file first and check the open descriptor, so the check and
 * the change concern the same file even if the name is given to another meanwhile. Size judges the
 * name itself, and IsReplaceable and Write rely on it. Read leaves the work to the platform's
 * bounded read and words its failures. A failure comes back as false, -1 or no value, with the
 * reason in error if the caller passed one.
 */
#include "regularfile.h"

#include "atomicwrite.h"

#include "platform/drivefile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace RegularFile {

namespace {

// The result is false in every case, so callers can return the call itself or put it after ||.
bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

QString SystemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

qint64 FailSize(QString* error, const QString& reason)
{
    Fail(error, reason);
    return -1;
}

// What an append wrote is taken off again.
bool CutBack(int fd, qint64 size, QString* error, int code)
{
    // The caller's code is recorded before ftruncate can change errno. If the cut fails too, the
    // reason names both errors, the write's first.
    Fail(error, SystemReason(code));
    if (::ftruncate(fd, size) != 0)
        Fail(error, SystemReason(code) + ", " + SystemReason(errno));
    return false;
}

mode_t Mode(QFileDevice::Permissions permissions)
{
    // Qt's permission flags have other values than the system's mode bits, so each is mapped
    // singly: OwnerPermissions gives 0600, GroupPermissions 0660. Flags not listed, such as
    // ReadUser, are dropped.
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    mode_t mode = 0;
    for (const auto& [permission, bit] : bits) {
        if (permissions.testFlag(permission))
            mode |= bit;
    }
    return mode;
}

// O_NOFOLLOW refuses a link in the last part of the name with ELOOP; O_NONBLOCK keeps the open
// of a named pipe without writer, or of a device, from waiting. mode: that of a file it makes,
// less the umask.
int Open(const QString& path, int flags, QString* error, mode_t mode = 0666)
{
    // O_NOFOLLOW concerns the last part only: links among the folders before it are followed.
    // O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0)
        Fail(error, errno == ELOOP ? QStringLiteral("is a link") : SystemReason(errno));
    return fd;
}

// The size of the open file, -1 when it is no regular file.
qint64 RegularSize(int fd, QString* error)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return FailSize(error, SystemReason(errno));
    if (!S_ISREG(info.st_mode))
        return FailSize(error, QStringLiteral("not a regular file"));
    return info.st_size;
}

// Owns an open descriptor and closes it on every way out of the function. A negative one, from a
// failed Open, is held but not closed. Copies are ruled out because two owners would close the
// same number twice.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

// The platform's bounded read, with the refusals in the audit trail's own words.
std::optional<QByteArray> Read(const QString& path, qint64 maxBytes, QString* error)
{
    QByteArray bytes;
    const int failure = Platform::ReadBoundedFile(path, &bytes, maxBytes, false);
    if (failure == 0)
        return bytes;
    // The failure is either an errno value or one of the platform's own codes, so those codes are
    // picked out before the rest goes to strerror.
    if (failure == ELOOP)
        Fail(error, QStringLiteral("is a link"));
    else if (failure == Platform::ReadNotRegular)
        Fail(error, QStringLiteral("not a regular file"));
    else if (failure == Platform::ReadTooLarge)
        Fail(error, QStringLiteral("larger than %1 bytes").arg(maxBytes));
    else
        Fail(error, SystemReason(failure));
    return std::nullopt;
}

qint64 Size(const QString& path, QString* error)
{
    struct stat info {};
    // lstat looks at a link itself, so even a dangling one is refused below. A missing file counts
    // as size 0 and not as an error, which lets IsReplaceable accept a new name.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? 0 : FailSize(error, SystemReason(errno));
    if (S_ISLNK(info.st_mode))
        return FailSize(error, QStringLiteral("is a link"));
    if (!S_ISREG(info.st_mode))
        return FailSize(error, QStringLiteral("not a regular file"));
    return info.st_size;
}

bool IsReplaceable(const QString& path, QString* error) { return Size(path, error) >= 0; }

bool Write(const QString& path, const QByteArray& bytes, QString* error, QFileDevice::Permissions permissions)
{
    // A refusal ends here, before the writer is called.
    return IsReplaceable(path, error) && WriteFileAtomic(path, bytes, error, permissions);
}

bool Append(const QString& path, const QByteArray& bytes, qint64 expectedSize, QString* error,
            QFileDevice::Permissions permissions)
{
    const Descriptor file(Open(path, O_WRONLY | O_APPEND | O_CREAT, error, permissions ? 0600 : 0666));
    if (file.Get() < 0)
        return false;
    // A new file is the owner's alone until here; one this account owns takes the permissions
    // asked for, whatever the umask or an earlier version made of it.
    struct stat info {};
    // Only the owner may change a file's mode, hence the test of the user ID; a file that already
    // has the right mode is left alone.
    if (permissions && ::fstat(file.Get(), &info) == 0 && info.st_uid == ::geteuid()
        && (info.st_mode & 07777) != Mode(permissions))
        ::fchmod(file.Get(), Mode(permissions));
    const qint64 size = RegularSize(file.Get(), error);
    if (size < 0)
        return false;
    // If the caller counted on 120 bytes and the file now has 150, nothing is written. For a file
    // just created, expectedSize has to be 0.
    if (size != expectedSize)
        return Fail(error, QStringLiteral("changed while it was written"));
    // One write may take only part of the bytes: if 60 of 100 are taken, the next call starts at
    // byte 60.
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t written = ::write(file.Get(), bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        // A write that returns 0 sets no errno, so it is reported as a full disk.
        if (written <= 0)
            return CutBack(file.Get(), size, error, written < 0 ? errno : ENOSPC);
        done += written;
    }
    // Success means that the data has been flushed; after a failed flush the file is cut back to
    // its former size.
    return ::fdatasync(file.Get()) == 0 || CutBack(file.Get(), size, error, errno);
}

bool SetFolderPermissions(const QString& path, QFileDevice::Permissions permissions)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // chmod would follow a link, so lstat must first show a real folder. The set-group-ID bit is
    // added back because Mode never yields it: 0770 on a folder that has the bit becomes 02770.
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && ::chmod(name.constData(), Mode(permissions) | (info.st_mode & S_ISGID)) == 0;
}

bool Truncate(const QString& path, qint64 size, QString* error)
{
    // Without O_CREAT, a missing file is a failure and none is made.
    const Descriptor file(Open(path, O_WRONLY, error));
    if (file.Get() < 0 || RegularSize(file.Get(), error) < 0)
        return false;
    return ::ftruncate(file.Get(), size) == 0 || Fail(error, SystemReason(errno));
}

} // namespace RegularFile
