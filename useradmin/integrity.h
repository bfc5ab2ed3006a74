#pragma once
// Keyed tags over the administration files. The key is the installation's "userAdminKey" (in its
// key file, or in the installation file at its fixed place), set by whoever installs the program
// and the same on every workstation that shares the folder. A key shorter than MinKeyBytes is no
// key: nothing is tagged and no tag matches, so nobody who can read the program can forge a user
// file or an audit seal.

#include <QByteArray>
#include <QString>

namespace Integrity {

constexpr int MinKeyBytes = 32;
// What precedes a tag written as text in the administration files.
inline const QString TagPrefix = QStringLiteral("hmac-sha256$");

// Whether the installation holds a usable key.
bool HasKey();
// HMAC-SHA-256 of data under the installation's key; empty without a usable key.
QByteArray Tag(const QByteArray& data);
// Compares in a time that does not depend on where the two first differ.
bool SameBytes(const QByteArray& a, const QByteArray& b);
bool TagMatches(const QByteArray& data, const QByteArray& tag);

} // namespace Integrity
