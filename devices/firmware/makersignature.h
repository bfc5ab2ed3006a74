#pragma once
// The maker's Ed25519 signatures. What comes from the maker's server to be run, firmware
// images (through their signed manifest) and the upgrade program, is taken only when it
// verifies with the maker's public key, an installation value.

#include <QByteArray>

// The installation value that holds the maker's Ed25519 public key (32 bytes, Base64).
constexpr const char* FirmwareKeySetting = "firmwareSigningKey";

enum class MakerSignature { Valid, NoKey, Invalid };

// signature: Base64 of the 64-byte signature of bytes; publicKey: Base64 of the 32 raw bytes.
MakerSignature CheckMakerSignature(const QByteArray& bytes, const QByteArray& signature, const QByteArray& publicKey);
