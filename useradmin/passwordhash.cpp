#include "passwordhash.h"

#include "integrity.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace PasswordHash {

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
int s_minimumIterations = StandardIterations;

QByteArray Derive(const QString& clear, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, clear.toUtf8(), salt, iterations,
                                              KeyBytes);
}

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

bool Parse(const QString& stored, Parsed& parsed)
{
    const QStringList parts = stored.split('$');
    if (parts.size() != 4 || parts[0] != Scheme)
        return false;
    bool number = false;
    parsed.iterations = parts[1].toInt(&number);
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto key = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!number || !salt || !key || salt.decoded.size() != SaltBytes || key.decoded.size() != KeyBytes)
        return false;
    parsed.salt = salt.decoded;
    parsed.key = key.decoded;
    return parsed.iterations >= s_minimumIterations && parsed.iterations <= MaxIterations;
}

} // namespace

int MinimumIterations() { return s_minimumIterations; }

void SetMinimumIterationsForTests(int iterations) { s_minimumIterations = iterations; }

QString Hash(const QString& clear)
{
    if (clear.isEmpty())
        return QString();
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    const int iterations = s_minimumIterations;
    return QStringList{Scheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(Derive(clear, salt, iterations).toBase64())}
        .join('$');
}

bool IsHashed(const QString& stored) { return stored.startsWith(Scheme + "$"); }

bool Verify(const QString& stored, const QString& entry)
{
    if (stored.isEmpty())
        return entry.isEmpty();
    Parsed parsed;
    if (!Parse(stored, parsed))
        return false;
    return Integrity::SameBytes(Derive(entry, parsed.salt, parsed.iterations), parsed.key);
}

} // namespace PasswordHash
