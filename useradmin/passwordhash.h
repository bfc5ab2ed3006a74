#pragma once
// Stored passwords: PBKDF2-HMAC-SHA-256 with a 16-byte random salt, kept as the text
// "pbkdf2-sha256$<iterations>$<salt>$<key>" (Base64) in the user file's password fields, so
// the file's layout stays as it was. The iteration count travels with each value.

#include <QString>

namespace PasswordHash {

constexpr int StandardIterations = 600000;
constexpr int MaxIterations = 10000000; // a forged count must not hang the login

// The fewest iterations written and accepted: StandardIterations, lowered only by tests, whose
// sanitized builds would spend seconds on each hash.
int MinimumIterations();
void SetMinimumIterationsForTests(int iterations);

// The stored form of a password; an empty password stays empty.
QString Hash(const QString& clear);
bool IsHashed(const QString& stored);
// Whether an entry matches a stored value: empty matches empty, a hash its password, and a
// value in any other form (clear text) matches nothing.
bool Verify(const QString& stored, const QString& entry);

} // namespace PasswordHash
