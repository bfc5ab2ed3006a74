#include "drivefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr qsizetype kBlockSize = 512;
// Uncached reads need a buffer and request sizes aligned to the device's block size; a page is a
// multiple of every block size a drive uses.
constexpr qsizetype kAlignment = 4096;
// Larger files take several requests, so the buffer stays small.
constexpr qsizetype kMaxRequest = qsizetype(1) << 20;

struct FreeDeleter
{
    void operator()(char* p) const { std::free(p); }
};

// The file in one request where the file system allows it: one byte more than its size, so that
// a file read whole ends in a short request rather than an empty one.
qsizetype RequestSize(qsizetype fileSize)
{
    const qsizetype rounded = (fileSize + kAlignment) / kAlignment * kAlignment;
    return std::clamp(rounded, kAlignment, kMaxRequest);
}

constexpr qsizetype kNoLimit = std::numeric_limits<qsizetype>::max();

// Appends the file's bytes until end of file, or until more than maxBytes came (a file that grows
// while it is read); false on a read error (errno tells which).
bool ReadRequests(int fd, qsizetype fileSize, bool uncached, qsizetype maxBytes, QByteArray* out)
{
    const qsizetype request = RequestSize(fileSize);
    const std::unique_ptr<char, FreeDeleter> buffer(static_cast<char*>(std::aligned_alloc(kAlignment, size_t(request))));
    if (!buffer) {
        errno = ENOMEM;
        return false;
    }
    out->reserve(fileSize);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.get(), size_t(request));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        out->append(buffer.get(), got);
        if (got == 0 || out->size() > maxBytes)
            return true;
        // A short request is the end of the file once the size seen at the open is in. Past the
        // cache a short block ends it as well: reading on would start at an unaligned offset,
        // which some file systems refuse.
        if (got < request && (out->size() >= fileSize || (uncached && got % kBlockSize != 0)))
            return true;
    }
}

// The whole file, opened with O_RDONLY plus extraFlags. 0 on success, else the errno value or
// one of our own errors; data is only changed on success. The open does not wait for a FIFO's
// writer, and only a regular file is read.
int ReadWhole(const QString& path, int extraFlags, QByteArray* data, qsizetype maxBytes = kNoLimit)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | extraFlags);
    if (fd < 0)
        return errno;
    struct stat info {};
    int error = ::fstat(fd, &info) == 0 ? 0 : errno;
    if (error == 0 && !S_ISREG(info.st_mode))
        error = ReadNotRegular;
    else if (error == 0 && info.st_size > maxBytes)
        error = ReadTooLarge;
    QByteArray bytes;
    if (error == 0 && !ReadRequests(fd, qsizetype(info.st_size), (extraFlags & O_DIRECT) != 0, maxBytes, &bytes))
        error = errno;
    ::close(fd);
    if (error == 0 && bytes.size() > maxBytes)
        error = ReadTooLarge;
    if (error == 0)
        *data = bytes;
    return error;
}

// Writes all of data, going on after partial writes.
bool WriteAll(int fd, const QByteArray& data)
{
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t done = ::write(fd, next, size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        next += done;
        left -= done;
    }
    return true;
}

// Unbuffered write from offset 0, flushed to the device before the file is closed: the logger
// reacts to the file, so the bytes must be there before the next command or re-read.
bool WriteWhole(const QString& path, int extraFlags, const QByteArray& data)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, 0666);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

} // namespace

QString ReadErrorText(int error, qsizetype maxBytes)
{
    if (error == ReadNotRegular)
        return QCoreApplication::translate("Platform", "it is not a regular file");
    if (error == ReadTooLarge)
        return QCoreApplication::translate("Platform", "it holds more than the %1 bytes a file of its kind can hold")
            .arg(maxBytes);
    return QString::fromLocal8Bit(std::strerror(error));
}

QString StagingPath(const QString& name)
{
    return QDir::homePath() + "/" + name;
}

bool ReadFileUncached(const QString& path, QByteArray* data)
{
    QString error;
    return ReadFileUncached(path, data, kNoLimit, &error);
}

bool ReadFileUncached(const QString& path, QByteArray* data, qsizetype maxBytes, QString* error)
{
    int failure = ReadWhole(path, O_DIRECT, data, maxBytes);
    // A file system that refuses uncached access (at the open or at the first block) is read
    // the ordinary way.
    if (failure == EINVAL)
        failure = ReadWhole(path, 0, data, maxBytes);
    if (failure != 0)
        *error = ReadErrorText(failure, maxBytes);
    return failure == 0;
}

int ReadBoundedFile(const QString& path, QByteArray* data, qsizetype maxBytes, bool followLinks)
{
    return ReadWhole(path, followLinks ? 0 : O_NOFOLLOW, data, maxBytes);
}

bool ReadRegularFile(const QString& path, QByteArray* data, qsizetype maxBytes, QString* error)
{
    const int failure = ReadBoundedFile(path, data, maxBytes, true);
    if (failure != 0)
        *error = ReadErrorText(failure, maxBytes);
    return failure == 0;
}

bool WriteFileStaged(const QString& stagingName, const QString& target, const QByteArray& data, WriteMode mode)
{
    // Stage and read back first, so that a failure here never touches the drive. Once staged, the
    // staging file goes whatever the outcome: a write that failed leaves nothing behind.
    const QString staging = StagingPath(stagingName);
    if (!WriteWhole(staging, O_TRUNC, data))
        return false;
    QByteArray staged;
    const bool written = ReadWhole(staging, 0, &staged) == 0 && staged == data
        && WriteWhole(target, mode == WriteMode::Truncate ? O_TRUNC : 0, staged);
    QFile::remove(staging);
    return written;
}

} // namespace Platform
