/*
 * Verifies Ed25519 signatures through OpenSSL. CheckMakerSignature decodes the key and the
 * signature and tests their lengths before Ed25519Verify passes the raw bytes to the library. The
 * key is judged first, so an unusable key gives NoKey whatever the signature holds.
 */
#include "makersignature.h"

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int kPublicKeySize = 32;
constexpr int kSignatureSize = 64;

// Deleter for unique_ptr, so the key is freed on every way out of Ed25519Verify.
struct PkeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

bool Ed25519Verify(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey)
{
    const std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()), size_t(publicKey.size())));
    const std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    // No digest is named because Ed25519 does its own hashing. Only 1 means success; OpenSSL may
    // report errors as negative values, which would count as true.
    return key && ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1
           && EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                               size_t(signature.size()), reinterpret_cast<const unsigned char*>(message.constData()),
                               size_t(message.size()))
                  == 1;
}

QByteArray Base64(const QByteArray& text)
{
    // Trimmed first, as strict decoding would reject a trailing line break. Bad text gives an
    // empty array, which fails the caller's length test.
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

} // namespace

MakerSignature CheckMakerSignature(const QByteArray& bytes, const QByteArray& signature, const QByteArray& publicKey)
{
    const QByteArray key = Base64(publicKey);
    const QByteArray sig = Base64(signature);
    if (key.size() != kPublicKeySize)
        return MakerSignature::NoKey;
    return sig.size() == kSignatureSize && Ed25519Verify(bytes, sig, key) ? MakerSignature::Valid
                                                                          : MakerSignature::Invalid;
}
