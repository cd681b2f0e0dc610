/*
 * Checks a signature over a block of bytes with OpenSSL, after turning the key's hexadecimal text
 * into raw bytes; a failure at any step gives plain false, without a reason.
 */
#include "assets/patch/CodeSignature.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace CodeSignature {

namespace {

// Two digits of either case make one byte: "a1" gives 10 * 16 + 1 = 161. A bad digit leaves out
// partly filled, so it is usable only after true.
bool DecodeHex(std::string_view hex, std::array<unsigned char, 32>& out) {
    if (hex.size() != 64) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < 32; ++i) {
        const int high = nibble(hex[2 * i]);
        const int low = nibble(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

}  // namespace

bool Verify(std::string_view bytes, std::string_view signature, std::string_view publicKeyHex) {
    std::array<unsigned char, 32> raw{};
    if (signature.size() != 64 || !DecodeHex(publicKeyHex, raw)) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()), &EVP_PKEY_free);
    if (!key) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // A mismatch gives 0 and other errors may be negative, so only 1 counts as valid.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                            bytes.size()) == 1;
}

}  // namespace CodeSignature
