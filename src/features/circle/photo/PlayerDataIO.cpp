/*
 * Stores byte arrays as text in the settings store, and checks that text strictly on the way back.
 * SetByteArray encodes and GetByteArray decodes, both under the caller's key; writing and deleting
 * save the store at once. An empty array is written as an empty text, which reads back as no
 * entry, so callers cannot tell the two apart.
 */
#include "features/circle/photo/PlayerDataIO.h"

#include <openssl/evp.h>

#include "base/log/DebugUtil.h"
#include "host/prefs/Prefs.h"

std::string PlayerDataIO::ToBase64(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {};
    // Three bytes become four characters, rounded up, and the extra one is for the terminator
    // EVP_EncodeBlock writes. Four bytes need 4 * (6 / 3) + 1 = 9, and the resize below cuts the
    // text to 8.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return text;
}

std::optional<std::vector<std::uint8_t>> PlayerDataIO::FromBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    // EVP_DecodeBlock skips white space at the ends of its input, so this check is what refuses a
    // text with a stray space or line break.
    for (const char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '+' || c == '/' || c == '=';
        if (!plain) return std::nullopt;
    }
    // Padding only at the end, at most two.
    const std::size_t firstPad = text.find('=');
    // The size is at least 4 here, so the subtraction cannot wrap. In 8 characters the first "="
    // may stand at index 6 or 7; "AB=C" passes the first test and fails the second.
    if (firstPad != std::string::npos &&
        (firstPad < text.size() - 2 || text.find_first_not_of('=', firstPad) != std::string::npos))
        return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const int got = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                    static_cast<int>(text.size()));
    if (got < 0) return std::nullopt;
    // The block decoder counts the padding as bytes.
    const std::size_t padding = firstPad == std::string::npos ? 0 : text.size() - firstPad;
    // "QUI=" decodes to 3 bytes with one padding character, which leaves the 2 bytes of "AB".
    bytes.resize(static_cast<std::size_t>(got) - padding);
    return bytes;
}

void PlayerDataIO::SetByteArray(const std::string& key, std::span<const std::uint8_t> bytes) {
    host::Prefs::SetString(key, ToBase64(bytes));
    host::Prefs::Save();
}

std::optional<std::vector<std::uint8_t>> PlayerDataIO::GetByteArray(const std::string& key) {
    if (!host::Prefs::HasKey(key)) return std::nullopt;
    const std::string text = host::Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    auto bytes = FromBase64(text);
    if (!bytes) DebugUtil::log("photo: the stored value of " + key + " is not Base64", DebugUtil::ERROR);
    return bytes;
}

void PlayerDataIO::Delete(const std::string& key) {
    host::Prefs::DeleteKey(key);
    host::Prefs::Save();
}
