/*
 * Turns passwords into salted PBKDF2 text and checks entries against it. Hash draws a new salt,
 * derives the key and joins scheme, count, salt and key with '$'; Verify takes the text apart
 * through Parse, derives again with the stored salt and count, and compares the keys. The lowest
 * count allowed is a variable that Hash and Parse share.
 */
#include "passwordhash.h"

#include "integrity.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

namespace PasswordHash {

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
int s_minimumIterations = StandardIterations;

// The toolkit's PBKDF2 takes four times as long as the crypto library's, which would keep a login
// at 600,000 iterations well over a second.
QByteArray Derive(const QString& clear, const QByteArray& salt, int iterations)
{
    const QByteArray password = clear.toUtf8();
    QByteArray key(KeyBytes, Qt::Uninitialized);
    const int done = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                                       reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                       iterations, EVP_sha256(), KeyBytes, reinterpret_cast<unsigned char*>(key.data()));
    // A failed derivation gives an empty array, which cannot equal the 32-byte key Verify compares
    // it with, so the entry does not match.
    return done == 1 ? key : QByteArray();
}

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// Fields of parsed may already be set when false comes back, so they count only after true.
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
    // Checked before a key is derived: with the standard minimum, 599,999 iterations are refused
    // and 600,000 accepted.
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
    // fillRange counts 32-bit words: 16 / 4 = 4 of them fill the salt. A size that is no multiple
    // of 4 would leave its last bytes uninitialized.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    const int iterations = s_minimumIterations;
    return QStringList{Scheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(Derive(clear, salt, iterations).toBase64())}
        .join('$');
}

bool IsHashed(const QString& stored) { return stored.startsWith(Scheme + "$"); }

bool Verify(const QString& stored, const QString& entry)
{
    // Answered before Parse, which would refuse an empty text.
    if (stored.isEmpty())
        return entry.isEmpty();
    Parsed parsed;
    if (!Parse(stored, parsed))
        return false;
    return Integrity::SameBytes(Derive(entry, parsed.salt, parsed.iterations), parsed.key);
}

} // namespace PasswordHash
