#pragma once
// Files in a folder that other people can write (the shared user-administration folder and its
// settings mirror, a backup folder): only regular files are read or written there, never
// through a link, and every read is bounded. No open waits: a named pipe or a device put in
// place of a file is refused at once, with its reason.

#include <QByteArray>
#include <QString>

#include <optional>

namespace RegularFile {

// The whole file, or nothing with the reason in error: "is a link", "not a regular file",
// "larger than N bytes" or the system's own.
std::optional<QByteArray> Read(const QString& path, qint64 maxBytes, QString* error = nullptr);

// The size of the file, 0 when there is none; -1 with the reason when it is a link or no
// regular file.
qint64 Size(const QString& path, QString* error = nullptr);

// Whether path may be replaced: there is no file, or a regular one that is no link.
bool IsReplaceable(const QString& path, QString* error = nullptr);

// The whole file written through the atomic writer, where IsReplaceable allows it.
bool Write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Appends bytes whole or not at all to the regular file at path (created when there is none),
// which must still be expectedSize bytes long: a short or failed write, or a failed flush to
// the disk, is cut back off.
bool Append(const QString& path, const QByteArray& bytes, qint64 expectedSize, QString* error = nullptr);

// Cuts a regular file back to size bytes.
bool Truncate(const QString& path, qint64 size, QString* error = nullptr);

} // namespace RegularFile
