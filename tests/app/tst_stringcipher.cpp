// The keyed string cipher: its byte format, round trips and the handling of damaged,
// foreign and forged cipher texts; and the installation's key.

#include "app/stringcipher.h"
#include "testenv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

// All eight bytes differ, so a wrong byte order or a skipped key byte shows up in the comparisons.
constexpr quint64 kKey = 0x0123456789ABCDEFull;
// The bitwise complement of kKey: a text enciphered with one key and deciphered with the other
// comes out with every bit of its block inverted.
constexpr quint64 kForeignKey = 0xFEDCBA9876543210ull;

// Reference implementations, written apart from the cipher's own code.

quint16 ReferenceCrc(const QByteArray& data) // CRC-16/X.25
{
    // Works bit by bit, lowest bit first: the register's low bit is compared with the data bit,
    // and the reflected polynomial is mixed in when they differ. Empty data leaves the start
    // value, so its result is 0xFFFF ^ 0xFFFF = 0.
    quint16 crc = 0xFFFF;
    for (const char c : data) {
        for (int bit = 0; bit < 8; ++bit) {
            const bool mix = ((crc ^ (quint8(c) >> bit)) & 1) != 0;
            crc = quint16(mix ? (crc >> 1) ^ 0x8408 : crc >> 1);
        }
    }
    return quint16(crc ^ 0xFFFF);
}

// Key byte for a block position, lowest byte first and repeating every eight positions: with kKey,
// positions 0 and 8 both give 0xEF and position 7 gives 0x01.
quint8 KeyByte(quint64 key, qsizetype position)
{
    return quint8(key >> (8 * (position % 8)));
}

// The block of a cipher text (from offset 2) with the chaining undone.
QByteArray Unchain(const QByteArray& cipher, quint64 key)
{
    // Each cipher byte is the block byte XORed with its key byte and with the cipher byte before
    // it, so the same XOR gives the block byte back. Key positions count from the start of the
    // block, hence p - 2.
    QByteArray block;
    quint8 previous = 0;
    for (qsizetype p = 2; p < cipher.size(); ++p) {
        const quint8 c = quint8(cipher[p]);
        block.append(char(c ^ KeyByte(key, p - 2) ^ previous));
        // The chain runs over cipher bytes, not over the recovered ones. The first block byte is
        // chained to 0.
        previous = c;
    }
    return block;
}

// A cipher text with a valid CRC around any payload, as a forger holding the key makes it.
QByteArray Forge(quint8 flags, const QByteArray& payload, quint64 key)
{
    const quint16 crc = ReferenceCrc(payload);
    // Block layout: one random byte, here fixed at 0x5A, then the CRC with its high byte first,
    // then the payload. The CRC covers the payload only, not the random byte.
    const QByteArray block = QByteArray(1, char(0x5A)) + char(crc >> 8) + char(crc & 0xFF) + payload;
    QByteArray cipher;
    cipher.append(char(3));
    // The flags are stored as given while a CRC is always written, so the layout fits only flags
    // with bit 0x02 set.
    cipher.append(char(flags));
    quint8 previous = 0;
    for (qsizetype p = 0; p < block.size(); ++p) {
        previous = quint8(block[p]) ^ KeyByte(key, p) ^ previous;
        cipher.append(char(previous));
    }
    return cipher;
}

} // namespace

// Qt Test runs init before and cleanup after each test function and each data row, so modes, error
// codes and environment changes made in one row do not reach the next.
class TestStringCipher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyBytesLeastSignificantFirst();
    void knownAnswer();
    void format_data();
    void format();
    void roundTripText_data();
    void roundTripText();
    void roundTripAllByteValues();
    void emptyText();
    void equalTextsEncipherDifferently();
    void tamperedBytes_data();
    void tamperedBytes();
    void truncated();
    void foreignKey();
    void wrongVersion_data();
    void wrongVersion();
    void tooShort_data();
    void tooShort();
    void shortIntegrityValue_data();
    void shortIntegrityValue();
    void forgedCompressedPayload_data();
    void forgedCompressedPayload();
    void garbageNeverCrashes();
    void noKey();

    void installationKey_data();
    void installationKey();
    void installationKeyAbsent();
    void installationKeySearchOrder();

private:
    // Decrypts and checks the outcome against the reference CRC of the deciphered block.
    void VerifyAgainstReference(const QByteArray& cipherText);

    StringCipher m_cipher{kKey};
    // XDG_CONFIG_DIRS as it was before the test; the installation key tests point it at folders of
    // their own.
    QByteArray m_savedConfigDirs;
};

void TestStringCipher::init()
{
    m_cipher = StringCipher(kKey);
    m_savedConfigDirs = qgetenv("XDG_CONFIG_DIRS");
    // installationKeyAbsent writes this file and begins by expecting no key at all, so nothing may
    // remain from an earlier test.
    QFile::remove(QuorvTest::SystemConfigDir() + "/Quorv/QuorvManagerInstall.conf");
}

void TestStringCipher::cleanup()
{
    qputenv("XDG_CONFIG_DIRS", m_savedConfigDirs);
}

// Expects at least two bytes and the checksum layout (flag 0x02), because it reads the two bytes
// after the random one as a CRC. A failed QCOMPARE only leaves this helper, so callers must ask
// QTest::currentTestFailed() before they go on.
void TestStringCipher::VerifyAgainstReference(const QByteArray& cipherText)
{
    const bool compressed = quint8(cipherText[1]) & 1;
    // Drops the random byte, so the CRC sits at offsets 0 and 1 and the payload begins at 2. A
    // three-byte cipher text leaves the block empty.
    const QByteArray block = Unchain(cipherText, kKey).mid(1);
    const QByteArray payload = block.mid(2);
    const bool crcOk =
        block.size() >= 2 && ReferenceCrc(payload) == ((quint8(block[0]) << 8) | quint8(block[1]));

    // A value from the previous call would hide a Decrypt that forgot to report its outcome.
    m_cipher.m_lastError = -1;
    const QByteArray result = m_cipher.Decrypt(cipherText);
    if (crcOk && !compressed) {
        QCOMPARE(m_cipher.m_lastError, qint32(StringCipher::ErrorNone));
        QCOMPARE(result, payload);
    } else if (crcOk && m_cipher.m_lastError == StringCipher::ErrorNone) {
        // A change that keeps the CRC of a compressed payload: it must still decompress.
        QCOMPARE(result, qUncompress(payload));
    } else {
        // Reached in two cases: the CRC does not match, or it matches but the compressed payload
        // was refused. Both must give the same error and no text.
        QCOMPARE(m_cipher.m_lastError, qint32(StringCipher::ErrorIntegrity));
        QVERIFY(result.isEmpty());
    }
}

void TestStringCipher::keyBytesLeastSignificantFirst()
{
    // The hex string is kKey read from its lowest byte upwards, the order in which KeyByte hands
    // the bytes out.
    QCOMPARE(m_cipher.m_keyBytes, QByteArray::fromHex("EFCDAB8967452301"));
    QCOMPARE(m_cipher.m_key, kKey);
    QCOMPARE(m_cipher.m_compressionMode, qint32(StringCipher::CompressionAuto));
    QCOMPARE(m_cipher.m_protectionMode, qint32(StringCipher::ProtectionChecksum));
}

void TestStringCipher::knownAnswer()
{
    // "123456789" is the standard check input of CRC-16/X.25, whose check value is 0x906E.
    QCOMPARE(ReferenceCrc("123456789"), quint16(0x906E));
    const QByteArray cipherText = m_cipher.Encrypt("123456789");
    // Version and flags, the random byte, the CRC and nine characters: 14 bytes. The random byte
    // changes with each call, so the test compares the parts of the block and not the whole cipher
    // text.
    QCOMPARE(cipherText.size(), 2 + 1 + 2 + 9);
    QCOMPARE(quint8(cipherText[0]), quint8(3));
    QCOMPARE(quint8(cipherText[1]), quint8(0x02));
    const QByteArray block = Unchain(cipherText, kKey);
    QCOMPARE(block.mid(1, 2), QByteArray::fromHex("906E"));
    QCOMPARE(block.mid(3), QByteArray("123456789"));
}

void TestStringCipher::format_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("protection");
    QTest::addColumn<QByteArray>("plain");
    // Expected flags byte: 0x01 marks a compressed payload, 0x02 a CRC and 0x04 a SHA-1 hash. Long
    // text with a hash thus gives 0x01 + 0x04 = 0x05.
    QTest::addColumn<int>("flags");

    const QByteArray shortText("password");
    // 21 characters repeated 40 times, 840 bytes that compress well, so automatic mode has a clear
    // gain to find.
    const QByteArray longText = QByteArray("temperature 21.50 C; ").repeated(40);
    // The columns hold int, and QTest rejects a value of another type, so the enumerators are
    // converted first.
    const int autoMode = StringCipher::CompressionAuto;
    const int always = StringCipher::CompressionAlways;
    const int never = StringCipher::CompressionNever;
    const int crc = StringCipher::ProtectionChecksum;
    const int sha1 = StringCipher::ProtectionHash;
    QTest::newRow("auto, short text stays plain") << autoMode << crc << shortText << 0x02;
    QTest::newRow("auto, long text compressed") << autoMode << crc << longText << 0x03;
    QTest::newRow("always, short text") << always << crc << shortText << 0x03;
    QTest::newRow("always, empty text") << always << crc << QByteArray() << 0x03;
    QTest::newRow("never, long text") << never << crc << longText << 0x02;
    QTest::newRow("hash") << autoMode << sha1 << shortText << 0x04;
    QTest::newRow("hash, compressed") << autoMode << sha1 << longText << 0x05;
    QTest::newRow("no protection") << never << int(StringCipher::ProtectionNone) << shortText << 0x00;
}

void TestStringCipher::format()
{
    QFETCH(int, compression);
    QFETCH(int, protection);
    QFETCH(QByteArray, plain);
    QFETCH(int, flags);

    m_cipher.m_compressionMode = compression;
    m_cipher.m_protectionMode = protection;
    const QByteArray cipherText = m_cipher.Encrypt(plain);
    QCOMPARE(m_cipher.m_lastError, qint32(StringCipher::ErrorNone));
    QCOMPARE(quint8(cipherText[0]), quint8(3));
    QCOMPARE(int(quint8(cipherText[1])), flags);

    const QByteArray block = Unchain(cipherText, kKey);
    // Tells where the payload begins: flags 0x05 mean a 20-byte hash, so the payload starts at
    // block offset 21; with flags 0x02 it starts at 3.
    const int integritySize = (flags & 0x02) ? 2 : (flags & 0x04) ? 20 : 0;
    const QByteArray integrity = block.mid(1, integritySize);
    const QByteArray payload = block.mid(1 + integritySize);
    if (flags & 0x02) {
        // CRC and hash are taken over the payload as stored, after compression, so damage can be
        // found before anything is decompressed.
        const quint16 crc = ReferenceCrc(payload);
        QCOMPARE(integrity, QByteArray(1, char(crc >> 8)) + char(crc & 0xFF));
    }
    if (flags & 0x04)
        QCOMPARE(integrity, QCryptographicHash::hash(payload, QCryptographicHash::Sha1));
    if (flags & 0x01) {
        // Big-endian length, then a zlib stream at level 9 (header 78 DA).
        QCOMPARE(qFromBigEndian<quint32>(payload.constData()), quint32(plain.size()));
        // For empty input qCompress returns only the four zero bytes of the length, so there is no
        // stream header to look at.
        if (!plain.isEmpty())
            QCOMPARE(payload.mid(4, 2), QByteArray::fromHex("78DA"));
        QCOMPARE(qUncompress(payload), plain);
        // Only automatic mode promises a gain. In the row that forces compression on "password",
        // the length, zlib header and zlib checksum alone take 10 bytes against 8 of text.
        if (m_cipher.m_compressionMode == StringCipher::CompressionAuto)
            QVERIFY(payload.size() < plain.size());
    } else {
        QCOMPARE(payload, plain);
    }

    // Decrypt follows the stored flags, whatever the modes of the deciphering side.
    StringCipher other(kKey);
    const QByteArray deciphered = other.Decrypt(cipherText);
    QCOMPARE(other.m_lastError, qint32(StringCipher::ErrorNone));
    QCOMPARE(deciphered, plain);
}

void TestStringCipher::roundTripText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("password") << QStringLiteral("Adm1n!pass");
    // The last character lies outside the basic plane, two UTF-16 units in a QString, and several
    // others do not exist in Latin-1, so a lossy conversion on the way to bytes would show.
    QTest::newRow("unicode") << QStringLiteral("Grüße – 温度 °C – \U0001F321");
    QTest::newRow("update request") << QStringLiteral("SERIAL=QV123456 CalDate=13-03-2026 GET");
    QTest::newRow("long compressible") << QStringLiteral("Kühlkette 2..8 °C; ").repeated(60);
}

void TestStringCipher::roundTripText()
{
    QFETCH(QString, text);

    const QString cipherText = m_cipher.EncryptToString(text);
    // Standard, padded Base64 of Latin-1 characters.
    const auto decoded = QByteArray::fromBase64Encoding(cipherText.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Decoding is strict here; by default Qt skips characters that are not Base64 and would accept
    // a damaged string.
    QVERIFY(decoded);
    // Encoding the bytes again must give the identical string, which rules out the URL alphabet,
    // missing padding and line breaks.
    QCOMPARE(QString::fromLatin1(decoded.decoded.toBase64()), cipherText);

    m_cipher.m_lastError = -1;
    QCOMPARE(m_cipher.DecryptToString(cipherText), text);
    QCOMPARE(m_cipher.m_lastError, qint32(StringCipher::ErrorNone));
}

void TestStringCipher::roundTripAllByteValues()
{
    // Covers zero bytes, which must not end the text, and values from 0x80 up, which are negative
    // where char is signed. The text also outlasts the eight key bytes many times over.
    QByteArray plain;
    for (int i = 0; i < 256; ++i)
        plain.append(char(i));
    QCOMPARE(m_cipher.Decrypt(m_cipher.Encrypt(plain)), plain);
    QCOMPARE(m_cipher.m_lastError, qint32(StringCipher::ErrorNone));
}

void TestStringCipher::emptyText()
{
    const QByteArray cipherText = m_cipher.Encrypt(QByteArray());
    QCOMPARE(cipherText.size(), 5); // version, flags, random byte, CRC
    QCOMPARE(quint8(cipherText[1]), quint8(0x02));
    // Five bytes fill two Base64 groups of four characters, padding included.
    QCOMPARE(m_cipher.EncryptToString(QString()).size(), 8);

    // An empty result is also what a failure returns, so only the error code tells them apart.
    // Starting from an error proves that success resets it.
    m_cipher.m_lastError = StringCipher::ErrorIntegrity;
    QVERIFY(m_cipher.Decrypt(cipherText).isEmpty());
    QCOMPARE(m_cipher.m_lastError, qint32(StringCipher::ErrorNone));
}

void TestStringCipher::equalTextsEncipherDifferently()
{
    // Two texts share their random byte with probability 1/256, so take several.
    QList<QByteArray> cipherTexts;
    for (int i = 0; i < 16; ++i) {
        const QByteArray cipherText = m_cipher.Encrypt("same text");
        QCOMPARE(m_cipher.Decrypt(cipherText), QByteArray("same text"));
        if (!cipherTexts.contains(cipherText))
            cipherTexts.append(cipherText);
    }
    // Also guards the access to the second element below.
    QVERIFY(cipherTexts.size() > 1);

    // Through the chaining a different random byte changes every following byte.
    const QByteArray& a = cipherTexts[0];
    const QByteArray& b = cipherTexts[1];
    // Version and flags are equal, so the comparison starts at the random byte. Texts, CRCs and
    // key bytes are equal too, so the difference of the random bytes is carried on unchanged: 0x10
    // against 0x13 makes every later pair differ by 0x03.
    for (qsizetype p = 2; p < a.size(); ++p)
        QVERIFY2(a[p] != b[p], qPrintable(QString("offset %1").arg(p)));
}

void TestStringCipher::tamperedBytes_data()
{
    QTest::addColumn<QByteArray>("plain");

    QTest::newRow("short text") << QByteArray("secret password");
    QTest::newRow("compressed text") << QByteArray("21.50;21.50;21.50;").repeated(20);
}

void TestStringCipher::tamperedBytes()
{
    QFETCH(QByteArray, plain);

    // Every position after the flags, every possible change. A changed cipher byte alters two
    // neighbouring block bytes by the same value, a burst of at most 16 bits, which CRC-16
    // always detects: not one change may pass.
    const QByteArray cipherText = m_cipher.Encrypt(plain);
    int accepted = 0;
    // The random byte at offset 2 is not covered by the CRC, but changing it also changes the
    // deciphered high byte of the CRC by the same mask, so the check still fails.
    for (qsizetype p = 2; p < cipherText.size(); ++p) {
        for (int mask = 1; mask < 256; ++mask) {
            QByteArray tampered = cipherText;
            tampered[p] = char(tampered[p] ^ mask);
            VerifyAgainstReference(tampered);
            if (QTest::currentTestFailed()) {
                qInfo("offset %lld, mask 0x%02X", qlonglong(p), mask);
                return;
            }
            // The helper agrees to any change that the reference CRC accepts too, so acceptances
            // are counted here to prove that there are none.
            accepted += m_cipher.m_lastError == StringCipher::ErrorNone;
        }
    }
    QCOMPARE(accepted, 0);
}

void TestStringCipher::truncated()
{
    const QByteArray cipherText = m_cipher.Encrypt(QByteArray("secret password").repeated(8));
    QCOMPARE(quint8(cipherText[1]), quint8(0x03));
    // Three bytes is the shortest length that Decrypt judges; below that it leaves the error code
    // alone, as tooShort checks.
    for (qsizetype size = 3; size < cipherText.size(); ++size) {
        VerifyAgainstReference(cipherText.left(size));
        if (QTest::currentTestFailed()) {
            qInfo("size %lld", qlonglong(size));
            return;
        }
    }
}

void TestStringCipher::foreignKey()
{
    StringCipher foreign(kForeignKey);
    for (int i = 0; i < 32; ++i) {
        const QByteArray cipherText = foreign.Encrypt("template admin password");
        // A foreign text could match its CRC by chance, so the outcome is compared with the
        // reference rather than fixed as an integrity error.
        VerifyAgainstReference(cipherText);
        if (QTest::currentTestFailed())
            return;
    }
    // A password comparison never sees the foreign text.
    const QString cipherText = foreign.EncryptToString(QStringLiteral("admin"));
    QVERIFY(m_cipher.DecryptToString(cipherText) != QStringLiteral("admin"));
}

void TestStringCipher::wrongVersion_data()
{
    QTest::addColumn<QByteArray>("cipherText");

    const QByteArray valid = StringCipher(kKey).Encrypt("password");
    // Only the version byte is replaced; the rest stays valid, so nothing but the version can
    // cause the refusal.
    QTest::newRow("version 2") << QByteArray(1, char(2)) + valid.mid(1);
    QTest::newRow("version 4") << QByteArray(1, char(4)) + valid.mid(1);
    QTest::newRow("version 0, three bytes") << QByteArray::fromHex("000200");
    QTest::newRow("0xFF") << QByteArray(10, char(0xFF));
    QTest::newRow("plain text") << QByteArray("password");
}

void TestStringCipher::wrongVersion()
{
    QFETCH(QByteArray, cipherText);

    // The expected text must equal the cipher's warning letter for letter, spelling included; the
    // test fails if the message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    QVERIFY(m_cipher.Decrypt(cipherText).isEmpty());
    QCOMPARE(m_cipher.m_lastError, qint32(StringCipher::ErrorVersion));
}

void TestStringCipher::tooShort_data()
{
    QTest::addColumn<QByteArray>("cipherText");
    // The error code set before the call, which must still be there afterwards. It varies by row,
    // so a Decrypt that wrote one fixed code would be noticed.
    QTest::addColumn<qint32>("previousError");

    QTest::newRow("empty") << QByteArray() << qint32(StringCipher::ErrorNone);
    QTest::newRow("one byte") << QByteArray::fromHex("03") << qint32(StringCipher::ErrorVersion);
    QTest::newRow("two bytes") << QByteArray::fromHex("0302") << qint32(StringCipher::ErrorIntegrity);
    // Expecting no ErrorVersion here shows that the length is checked before the version.
    QTest::newRow("two bytes, wrong version") << QByteArray::fromHex("FF02") << qint32(StringCipher::ErrorNone);
}

void TestStringCipher::tooShort()
{
    QFETCH(QByteArray, cipherText);
    QFETCH(qint32, previousError);

    m_cipher.m_lastError = previousError;
    QVERIFY(m_cipher.Decrypt(cipherText).isEmpty());
    QCOMPARE(m_cipher.m_lastError, previousError);
}

void TestStringCipher::shortIntegrityValue_data()
{
    QTest::addColumn<QByteArray>("cipherText");

    // The block after the random byte is shorter than the integrity value it announces.
    QTest::newRow("checksum, nothing left") << QByteArray::fromHex("030211");
    QTest::newRow("checksum, one byte left") << QByteArray::fromHex("03021122");
    // The first of the twenty bytes is the random byte; the other nineteen are one short of a
    // SHA-1 hash.
    QTest::newRow("hash, 19 bytes left") << QByteArray::fromHex("0304") + QByteArray(20, char(0x33));
}

void TestStringCipher::shortIntegrityValue()
{
    QFETCH(QByteArray, cipherText);

    QVERIFY(m_cipher.Decrypt(cipherText).isEmpty());
    QCOMPARE(m_cipher.m_lastError, qint32(StringCipher::ErrorIntegrity));
}

void TestStringCipher::forgedCompressedPayload_data()
{
    QTest::addColumn<QByteArray>("payload");

    // qCompress puts the uncompressed length, here 11, in four big-endian bytes before the zlib
    // stream. The rows below damage either that length or the stream.
    const QByteArray stream = qCompress(QByteArray("hello world"), 9);
    QTest::newRow("shorter than the length") << QByteArray::fromHex("0000");
    QTest::newRow("not a zlib stream") << QByteArray::fromHex("0000000BDEADBEEF00112233");
    // A zlib stream ends with a four-byte checksum, so this cut spares the compressed data and
    // removes only part of that checksum.
    QTest::newRow("truncated stream") << stream.left(stream.size() - 3);
    // The intact stream still yields 11 bytes while the length says 5; a text that disagrees with
    // its stated length must be refused.
    QTest::newRow("length too small") << QByteArray::fromHex("00000005") + stream.mid(4);
    QTest::newRow("length too large") << QByteArray::fromHex("FFFFFFFF") + stream.mid(4);
}

void TestStringCipher::forgedCompressedPayload()
{
    QFETCH(QByteArray, payload);

    // The CRC matches, so only the decompression can tell that the payload is damaged.
    m_cipher.m_lastError = StringCipher::ErrorNone;
    QVERIFY(m_cipher.Decrypt(Forge(0x03, payload, kKey)).isEmpty());
    QCOMPARE(m_cipher.m_lastError, qint32(StringCipher::ErrorIntegrity));
}

void TestStringCipher::garbageNeverCrashes()
{
    // Random cipher texts of every flag combination, including compressed payloads without
    // an integrity value; qUncompress complains about most of them, so mute the output.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A failed QCOMPARE or QVERIFY returns from the middle of the loop; the guard puts the old
    // handler back even then, or later tests would run without output.
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    // The fixed seed repeats the same 5000 inputs in every run, so a failure can be reproduced.
    QRandomGenerator random(20260313);
    int accepted = 0;
    for (int i = 0; i < 5000; ++i) {
        // The upper bound is excluded: sizes run from 0 to 79, including those too short to be
        // judged.
        QByteArray cipherText(random.bounded(0, 80), '\0');
        for (char& c : cipherText)
            c = char(random.bounded(256));
        if (!cipherText.isEmpty())
            cipherText[0] = char(3);
        m_cipher.m_lastError = -1;
        const QByteArray result = m_cipher.Decrypt(cipherText);
        // Inputs below three bytes keep the -1 set above. From three bytes on, with the version
        // right, the outcome must be either an integrity error or success.
        if (cipherText.size() >= 3 && m_cipher.m_lastError != StringCipher::ErrorIntegrity) {
            QCOMPARE(m_cipher.m_lastError, qint32(StringCipher::ErrorNone));
            ++accepted;
        }
        if (m_cipher.m_lastError != StringCipher::ErrorNone)
            QVERIFY(result.isEmpty());
        // The raw bytes are mostly not valid Base64; this call only has to return, so its result
        // is not looked at.
        m_cipher.DecryptToString(QString::fromLatin1(cipherText));
    }
    QVERIFY(accepted > 0); // the flag combinations without integrity value are taken as they are
}

void TestStringCipher::noKey()
{
    StringCipher cipher;
    QVERIFY(cipher.m_keyBytes.isEmpty());

    // Each ignoreMessage covers one message, so it is repeated before every call that warns.
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QVERIFY(cipher.Encrypt("password").isEmpty());
    QCOMPARE(cipher.m_lastError, qint32(StringCipher::ErrorNoKey));

    cipher.m_lastError = StringCipher::ErrorNone;
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    // The cipher text comes from a cipher with a key and is valid, so the missing key is the only
    // reason to refuse it.
    QVERIFY(cipher.Decrypt(m_cipher.Encrypt("password")).isEmpty());
    QCOMPARE(cipher.m_lastError, qint32(StringCipher::ErrorNoKey));

    // Checked before anything else, even for inputs too short to be a cipher text.
    cipher.m_lastError = StringCipher::ErrorNone;
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QVERIFY(cipher.Decrypt(QByteArray()).isEmpty());
    QCOMPARE(cipher.m_lastError, qint32(StringCipher::ErrorNoKey));

    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QVERIFY(cipher.EncryptToString(QStringLiteral("password")).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QVERIFY(cipher.DecryptToString(m_cipher.EncryptToString(QStringLiteral("password"))).isEmpty());
}

void TestStringCipher::installationKey_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint64>("key");

    QTest::newRow("hexadecimal") << "0x0123456789ABCDEF" << true << kKey;
    QTest::newRow("hexadecimal, lower case") << "0x0123456789abcdef" << true << kKey;
    QTest::newRow("decimal") << "81985529216486895" << true << kKey;
    QTest::newRow("largest") << "0xFFFFFFFFFFFFFFFF" << true << ~quint64(0);
    QTest::newRow("largest, decimal") << "18446744073709551615" << true << ~quint64(0);
    // Must not be read as octal, which would give 83.
    QTest::newRow("leading zero is decimal") << "0123" << true << quint64(123);
    QTest::newRow("empty") << "" << false << quint64(0);
    QTest::newRow("prefix only") << "0x" << false << quint64(0);
    QTest::newRow("negative") << "-1" << false << quint64(0);
    QTest::newRow("plus sign") << "+1" << false << quint64(0);
    QTest::newRow("hex digits without prefix") << "12AB" << false << quint64(0);
    QTest::newRow("not a hex digit") << "0x12G4" << false << quint64(0);
    // One more than the largest 64-bit value; wrapping around would give 0. The hexadecimal row
    // below is the same number.
    QTest::newRow("too large") << "18446744073709551616" << false << quint64(0);
    QTest::newRow("too large, hexadecimal") << "0x10000000000000000" << false << quint64(0);
    QTest::newRow("two values") << "1 2" << false << quint64(0);
}

void TestStringCipher::installationKey()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QFETCH(quint64, key);

    QuorvTest::SetInstallationCipherKey(value);
    const std::optional<quint64> read = InstallationCipherKey();
    QCOMPARE(read.has_value(), valid);
    // In the invalid rows the key column is only a filler, and an empty optional must not be
    // dereferenced.
    if (valid)
        QCOMPARE(*read, key);
}

void TestStringCipher::installationKeyAbsent()
{
    QVERIFY(!InstallationCipherKey());

    // A file without the key.
    QSettings install(QuorvTest::SystemConfigDir() + "/Quorv/QuorvManagerInstall.conf", QSettings::IniFormat);
    install.setValue("otherKey", "0x01");
    // Writes the file now, while the object still exists, so that the lookup below finds it on
    // disk.
    install.sync();
    QVERIFY(!InstallationCipherKey());

    // An empty or relative-only variable falls back to /etc/xdg, which the tests cannot fill;
    // it must at least not read the relative folder.
    QTemporaryDir working;
    QVERIFY(working.isValid());
    const QString previousDir = QDir::currentPath();
    QDir::setCurrent(working.path());
    QDir().mkpath("Quorv");
    QSettings planted("Quorv/QuorvManagerInstall.conf", QSettings::IniFormat);
    planted.setValue("stringCipherKey", "0x42");
    planted.sync();
    qputenv("XDG_CONFIG_DIRS", ".");
    const std::optional<quint64> read = InstallationCipherKey();
    // Done before the check, because a failing QVERIFY returns at once and would leave the process
    // in a folder that is about to be deleted.
    QDir::setCurrent(previousDir);
    QVERIFY(!read || *read != 0x42);
}

void TestStringCipher::installationKeySearchOrder()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    // The QSettings object writes its file when it goes out of scope at the end of each call.
    // Values already in the file stay, so first keeps otherKey when the cipher key is added.
    const auto write = [](const QTemporaryDir& dir, const QString& name, const QString& value) {
        QSettings install(dir.filePath("Quorv/QuorvManagerInstall.conf"), QSettings::IniFormat);
        install.setValue(name, value);
    };
    // The doubled colon makes an empty entry between the two folders, which the search must pass
    // over to reach the second.
    qputenv("XDG_CONFIG_DIRS", (first.path() + "::" + second.path()).toUtf8());

    write(second, "stringCipherKey", "0x22");
    QCOMPARE(InstallationCipherKey(), std::optional<quint64>(0x22));

    // A file without the key does not stop the search.
    write(first, "otherKey", "0x11");
    QCOMPARE(InstallationCipherKey(), std::optional<quint64>(0x22));

    // The first folder that holds the key wins, even with a malformed value.
    write(first, "stringCipherKey", "0x11");
    QCOMPARE(InstallationCipherKey(), std::optional<quint64>(0x11));
    write(first, "stringCipherKey", "eleven");
    // The second folder still holds 0x22, so an empty result shows that the search ended at the
    // malformed value.
    QCOMPARE(InstallationCipherKey(), std::nullopt);
}

QUORV_TEST_MAIN(TestStringCipher)
#include "tst_stringcipher.moc"
} // namespace QUORV_TEST_UNIT
