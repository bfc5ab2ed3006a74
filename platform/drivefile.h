#pragma once
// File access on a logger drive: reads that bypass the operating system's cache (the logger
// changes its files behind the computer's back) and writes staged in the user's home folder.

#include <QByteArray>
#include <QString>

namespace Platform {

enum class WriteMode { Truncate, Overwrite };

// home folder + "/" + name, for the fixed staging names ("temp.qrv", "temp.cmd", ...).
QString StagingPath(const QString& name);

// Whole file, read past the cache in as few aligned requests as the file system allows (one for
// a logger's data file); a plain read where the file system refuses uncached access. False when
// the file cannot be opened or read. Only a regular file is read: a FIFO, a device or a link to
// one is refused at once instead of being waited on.
bool ReadFileUncached(const QString& path, QByteArray* data);

// The same, refused as well when the file holds more than maxBytes (more than a real file of its
// kind can hold); error receives why a file was not read.
bool ReadFileUncached(const QString& path, QByteArray* data, qsizetype maxBytes, QString* error);

// A regular file of at most maxBytes read whole through the cache, refused like the above.
bool ReadRegularFile(const QString& path, QByteArray* data, qsizetype maxBytes, QString* error);

// The same read for callers that word the refusal themselves: 0, errno's value (ELOOP for a link
// when followLinks is false) or one of these. data is only changed on success.
constexpr int ReadNotRegular = -1;
constexpr int ReadTooLarge = -2;
int ReadBoundedFile(const QString& path, QByteArray* data, qsizetype maxBytes, bool followLinks);
// Why ReadBoundedFile refused a file, in words.
QString ReadErrorText(int error, qsizetype maxBytes);

// Write data to the staging file, read it back, write it to target through an unbuffered open
// (truncating, or overwriting from offset 0) and flush it to the device. The staging file is
// removed once written, whatever the outcome; target is untouched when staging fails.
bool WriteFileStaged(const QString& stagingName, const QString& target, const QByteArray& data,
                     WriteMode mode = WriteMode::Truncate);

} // namespace Platform
