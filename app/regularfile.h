#pragma once
// Files in a folder that other people can write (the shared user-administration folder and its
// settings mirror, a backup folder): only regular files are read or written there, never
// through a link, and every read is bounded. No open waits: a named pipe or a device put in
// place of a file is refused at once, with its reason.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace RegularFile {

// What files are made with there, whatever the umask: their owner's alone, or also their group's
// (the accounts of the workstations that share the folder), never anybody else's.
inline constexpr QFileDevice::Permissions OwnerPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions GroupPermissions =
    OwnerPermissions | QFileDevice::ReadGroup | QFileDevice::WriteGroup;

// The whole file, or nothing with the reason in error: "is a link", "not a regular file",
// "larger than N bytes" or the system's own.
std::optional<QByteArray> Read(const QString& path, qint64 maxBytes, QString* error = nullptr);

// The size of the file, 0 when there is none; -1 with the reason when it is a link or no
// regular file.
qint64 Size(const QString& path, QString* error = nullptr);

// Whether path may be replaced: there is no file, or a regular one that is no link.
bool IsReplaceable(const QString& path, QString* error = nullptr);

// The whole file written through the atomic writer, where IsReplaceable allows it; with
// permissions given, the new file has them before it holds a byte.
bool Write(const QString& path, const QByteArray& bytes, QString* error = nullptr,
           QFileDevice::Permissions permissions = {});

// Appends bytes whole or not at all to the regular file at path (created when there is none),
// which must still be expectedSize bytes long: a short or failed write, or a failed flush to
// the disk, is cut back off. With permissions given, a file this account owns has them.
bool Append(const QString& path, const QByteArray& bytes, qint64 expectedSize, QString* error = nullptr,
            QFileDevice::Permissions permissions = {});

// A folder made for such files: its owner's, or also its group's, with the set-group-ID bit it
// inherited kept, so that the files made in it keep the folder's group.
bool SetFolderPermissions(const QString& path, QFileDevice::Permissions permissions);

// Cuts a regular file back to size bytes.
bool Truncate(const QString& path, qint64 size, QString* error = nullptr);

} // namespace RegularFile
