#pragma once
// Firmware images for tests: an image of a family's format with a chosen version block, and
// the Intel HEX text that describes it the way the maker's tools lay out such a file.

#include "devices/firmware/firmwareimage.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <openssl/evp.h>

namespace FirmwareFixture {

// A code-like pattern, erased gaps, the version block and the checksums.
inline QByteArray Image(const FirmwareFormat& format, int major, int minor, char letter = 'a',
                        int tag = -1)
{
    QByteArray image(format.size, char(0xFF));
    for (qsizetype i = 0; i < format.size; ++i) {
        if ((i / 0x800) % 3 != 2) // every third 2 KiB block stays erased
            image[i] = char((i * 7 + i / 256) & 0xFF);
    }
    image[format.typeAt] = char(tag < 0 ? format.deviceType : tag);
    image[format.majorAt] = char(major);
    image[format.minorAt] = char(minor);
    image[format.letterAt] = letter;
    StoreChecksums(image, format);
    return image;
}

inline QByteArray Record(quint8 type, quint16 address, const QByteArray& data)
{
    QByteArray bytes;
    bytes.append(char(data.size())).append(char(address >> 8)).append(char(address & 0xFF)).append(char(type));
    bytes.append(data);
    quint8 sum = 0;
    for (char c : bytes)
        sum = quint8(sum + quint8(c));
    bytes.append(char(quint8(-sum)));
    return ":" + bytes.toHex().toUpper() + "\r\n";
}

// The upper address word that a converter of the format maps onto the image's 64 KiB block.
inline quint16 UpperWord(const FirmwareFormat& format, qsizetype block)
{
    if (format.rules == HexRules::Q7MuSplit && block >= 2)
        return 0x1D02; // the q7Mu's second area lies far up in its address space
    return quint16(block);
}

// 16-byte data records of every block that is not wholly erased, extended linear address
// records where the format reads them, and the end record.
inline QByteArray Hex(const QByteArray& image, const FirmwareFormat& format)
{
    QByteArray text;
    qsizetype block = -1;
    for (qsizetype at = 0; at < image.size(); at += 16) {
        const QByteArray data = image.mid(at, 16);
        if (data == QByteArray(data.size(), char(0xFF)))
            continue;
        if (format.rules != HexRules::Address16 && at / 0x10000 != block) {
            block = at / 0x10000;
            const quint16 upper = UpperWord(format, block);
            text += Record(4, 0, QByteArray(1, char(upper >> 8)) + char(upper & 0xFF));
        }
        text += Record(0, quint16(at & 0xFFFF), data);
    }
    return text + ":00000001FF\r\n";
}

inline bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An Ed25519 key pair of the test's own, standing in for the maker's.
struct KeyPair
{
    KeyPair(const KeyPair&) = delete;
    KeyPair& operator=(const KeyPair&) = delete;
    QByteArray publicKey; // Base64
    EVP_PKEY* key = nullptr;
    KeyPair()
    {
        key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
        unsigned char raw[32];
        size_t size = sizeof raw;
        if (key && EVP_PKEY_get_raw_public_key(key, raw, &size) == 1)
            publicKey = QByteArray(reinterpret_cast<const char*>(raw), int(size)).toBase64();
    }
    ~KeyPair() { EVP_PKEY_free(key); }
    QByteArray Sign(const QByteArray& text) const
    {
        unsigned char sig[64];
        size_t size = sizeof sig;
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        const bool ok = EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key) == 1
                        && EVP_DigestSign(ctx, sig, &size, reinterpret_cast<const unsigned char*>(text.constData()),
                                          size_t(text.size()))
                               == 1;
        EVP_MD_CTX_free(ctx);
        return ok ? QByteArray(reinterpret_cast<const char*>(sig), int(size)).toBase64() : QByteArray();
    }
};

} // namespace FirmwareFixture
