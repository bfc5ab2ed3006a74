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
// the file cannot be opened or read.
bool ReadFileUncached(const QString& path, QByteArray* data);

// Write data to the staging file, read it back, write it to target through an unbuffered open
// (truncating, or overwriting from offset 0) and flush it to the device. The staging file is
// removed after success and left after a failure; target is untouched when staging fails.
bool WriteFileStaged(const QString& stagingName, const QString& target, const QByteArray& data,
                     WriteMode mode = WriteMode::Truncate);

} // namespace Platform
