/*
 * Tags data with HMAC-SHA-256 under the installation's key and checks such tags, asking for the
 * key anew on each call.
 */
#include "integrity.h"

#include "app/installation.h"

#include <QMessageAuthenticationCode>

namespace Integrity {

namespace {

QByteArray Key() { return UserAdminKey(); }

} // namespace

bool HasKey() { return Key().size() >= MinKeyBytes; }

QByteArray Tag(const QByteArray& data)
{
    const QByteArray key = Key();
    if (key.size() < MinKeyBytes)
        return QByteArray();
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

bool TagMatches(const QByteArray& data, const QByteArray& tag)
{
    const QByteArray expected = Tag(data);
    // Without a usable key Tag gives nothing; unless that is refused here, an empty tag would
    // equal it and match.
    return !expected.isEmpty() && SameBytes(expected, tag);
}

} // namespace Integrity
