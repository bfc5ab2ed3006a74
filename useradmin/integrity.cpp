#include "integrity.h"

#include "app/installation.h"

#include <QMessageAuthenticationCode>

namespace Integrity {

QByteArray Key() { return InstallationValue(QStringLiteral("userAdminKey")).toString().toUtf8(); }

QByteArray Tag(const QByteArray& data)
{
    return QMessageAuthenticationCode::hash(data, Key(), QCryptographicHash::Sha256);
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

bool TagMatches(const QByteArray& data, const QByteArray& tag) { return SameBytes(Tag(data), tag); }

} // namespace Integrity
