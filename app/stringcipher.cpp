#include "stringcipher.h"

#include "installation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>
#include <QtEndian>

namespace {

constexpr char kVersion = 3;
constexpr int kFlagCompressed = 0x01;
constexpr int kFlagChecksum = 0x02;
constexpr int kFlagHash = 0x04;
constexpr int kChecksumSize = 2;
constexpr int kHashSize = 20;
constexpr int kLengthSize = 4; // big-endian uncompressed length before the zlib stream
constexpr qint64 kMaxDeflateRatio = 1032;

// CRC-16 of ISO 3309 (X.25): reflected polynomial 0x1021, start 0xFFFF, inverted at the end.
quint16 Crc16(const QByteArray& data)
{
    quint16 crc = 0xFFFF;
    for (const char byte : data) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
    }
    return static_cast<quint16>(~crc);
}

QByteArray ChecksumBytes(const QByteArray& payload)
{
    QByteArray value(kChecksumSize, '\0');
    qToBigEndian(Crc16(payload), value.data());
    return value;
}

QByteArray HashBytes(const QByteArray& payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
}

// Checks the integrity value at the front of the deciphered block and strips it.
bool CheckIntegrity(int flags, QByteArray& block)
{
    if (!(flags & (kFlagChecksum | kFlagHash)))
        return true;
    const bool checksum = flags & kFlagChecksum;
    const int size = checksum ? kChecksumSize : kHashSize;
    if (block.size() < size)
        return false;
    const QByteArray stored = block.left(size);
    block.remove(0, size);
    return (checksum ? ChecksumBytes(block) : HashBytes(block)) == stored;
}

// Each byte is chained to the previous cipher byte: c[p] = b[p] ^ key[p % 8] ^ c[p - 1].
QByteArray Encipher(const QByteArray& block, const QByteArray& keyBytes)
{
    QByteArray cipher(block.size(), '\0');
    char previous = 0;
    for (qsizetype p = 0; p < block.size(); ++p) {
        previous = static_cast<char>(block[p] ^ keyBytes[p % 8] ^ previous);
        cipher[p] = previous;
    }
    return cipher;
}

QByteArray Decipher(const QByteArray& cipher, const QByteArray& keyBytes)
{
    QByteArray block(cipher.size(), '\0');
    char previous = 0;
    for (qsizetype p = 0; p < cipher.size(); ++p) {
        block[p] = static_cast<char>(cipher[p] ^ keyBytes[p % 8] ^ previous);
        previous = cipher[p];
    }
    return block;
}

// The payload passed the integrity check but may still not be a valid compressed form
// (a foreign or forged cipher text); that counts as an integrity failure as well.
bool Uncompress(QByteArray& payload)
{
    if (payload.size() < kLengthSize)
        return false;
    const quint32 length = qFromBigEndian<quint32>(payload.constData());
    // qUncompress allocates the stored length up front (up to 4 GiB); deflate cannot expand
    // beyond 1032:1, so a larger length is no genuine stream and is refused before that.
    if (length > qint64(payload.size() - kLengthSize) * kMaxDeflateRatio)
        return false;
    QByteArray plain = qUncompress(payload);
    if (static_cast<quint32>(plain.size()) != length)
        return false;
    payload = plain;
    return true;
}

bool IsDigit(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return true;
    return base == 16 && ((u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'));
}

// Decimal, or hexadecimal after "0x"; nothing else (no sign, no octal).
std::optional<quint64> ParseKey(const QString& text)
{
    QString digits = text.trimmed();
    int base = 10;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        digits = digits.mid(2);
        base = 16;
    }
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (!IsDigit(c, base))
            return std::nullopt;
    }
    bool ok = false;
    const quint64 key = digits.toULongLong(&ok, base); // fails on overflow
    if (!ok)
        return std::nullopt;
    return key;
}

} // namespace

StringCipher::StringCipher() = default;

StringCipher::StringCipher(quint64 key) : m_key(key)
{
    SplitKey();
}

void StringCipher::SplitKey()
{
    m_keyBytes.resize(8);
    for (int i = 0; i < 8; ++i)
        m_keyBytes[i] = static_cast<char>((m_key >> (8 * i)) & 0xFF);
}

QByteArray StringCipher::Encrypt(const QByteArray& plain)
{
    if (m_keyBytes.isEmpty()) {
        qWarning("No key set.");
        m_lastError = ErrorNoKey;
        return QByteArray();
    }
    char flags = 0;
    QByteArray payload = plain;
    if (m_compressionMode == CompressionAlways || m_compressionMode == CompressionAuto) {
        const QByteArray compressed = qCompress(plain, 9);
        if (m_compressionMode == CompressionAlways || compressed.size() < plain.size()) {
            payload = compressed;
            flags |= kFlagCompressed;
        }
    }
    // The random first byte makes equal texts encipher differently through the chaining.
    QByteArray block(1, static_cast<char>(QRandomGenerator::global()->generate() & 0xFF));
    if (m_protectionMode == ProtectionChecksum) {
        flags |= kFlagChecksum;
        block += ChecksumBytes(payload);
    } else if (m_protectionMode == ProtectionHash) {
        flags |= kFlagHash;
        block += HashBytes(payload);
    }
    block += payload;
    m_lastError = ErrorNone;
    return QByteArray(1, kVersion) + flags + Encipher(block, m_keyBytes);
}

QByteArray StringCipher::Decrypt(const QByteArray& cipher)
{
    if (m_keyBytes.isEmpty()) {
        qWarning("No key set.");
        m_lastError = ErrorNoKey;
        return QByteArray();
    }
    if (cipher.size() < 3)
        return QByteArray();
    if (cipher[0] != kVersion) {
        m_lastError = ErrorVersion;
        qWarning("Invalid version or not a cyphertext.");
        return QByteArray();
    }
    const int flags = static_cast<quint8>(cipher[1]);
    QByteArray block = Decipher(cipher.mid(2), m_keyBytes);
    block.remove(0, 1); // the random byte
    if (!CheckIntegrity(flags, block) || ((flags & kFlagCompressed) && !Uncompress(block))) {
        m_lastError = ErrorIntegrity;
        return QByteArray();
    }
    m_lastError = ErrorNone;
    return block;
}

QString StringCipher::EncryptToString(const QString& text)
{
    return QString::fromLatin1(Encrypt(text.toUtf8()).toBase64());
}

QString StringCipher::DecryptToString(const QString& text)
{
    return QString::fromUtf8(Decrypt(QByteArray::fromBase64(text.toLatin1())));
}

std::optional<quint64> InstallationCipherKey()
{
    const QVariant value = InstallationValue(QStringLiteral("stringCipherKey"));
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return ParseKey(value.toString());
}
