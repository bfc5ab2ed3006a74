#pragma once
// Keyed tags over the administration files. The key is the installation value "userAdminKey",
// set by whoever installs the program and the same on every workstation that shares the
// folder; without it the tags still reveal careless edits, not a deliberate forgery.

#include <QByteArray>

namespace Integrity {

QByteArray Key();
// HMAC-SHA-256 of data under the installation's key.
QByteArray Tag(const QByteArray& data);
// Compares in a time that does not depend on where the two first differ.
bool SameBytes(const QByteArray& a, const QByteArray& b);
bool TagMatches(const QByteArray& data, const QByteArray& tag);

} // namespace Integrity
