#pragma once
// Keyed text cipher shared with the maker's server scripts. The key is a value of the
// installation (see InstallationCipherKey), never a constant of the program.

#include <QByteArray>
#include <QString>
#include <optional>

class StringCipher
{
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum ProtectionMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error { ErrorNone = 0, ErrorNoKey = 1, ErrorVersion = 2, ErrorIntegrity = 3 };

    StringCipher(); // no key: every call fails with ErrorNoKey
    explicit StringCipher(quint64 key);

    QByteArray Encrypt(const QByteArray& plain);
    QByteArray Decrypt(const QByteArray& cipher);
    QString EncryptToString(const QString& text);
    QString DecryptToString(const QString& text);

    quint64 m_key = 0;
    QByteArray m_keyBytes;
    qint32 m_compressionMode = CompressionAuto;
    qint32 m_protectionMode = ProtectionChecksum;
    qint32 m_lastError = ErrorNone;

private:
    void SplitKey();
};

// The deployment value stringCipherKey: key "stringCipherKey" (decimal or 0x-hexadecimal) of the
// installation file "Quorv/QuorvManagerInstall.conf" in the system configuration folders
// (XDG_CONFIG_DIRS, /etc/xdg by default); the first file holding the key decides. None when
// absent or malformed.
std::optional<quint64> InstallationCipherKey();
