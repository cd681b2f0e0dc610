/*
 * Converts UTF-8 to GB2312 through iconv; the byte length comes from doing the whole conversion
 * and measuring it.
 */
#include "host/system/Gb2312.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <string>

namespace host {

std::optional<std::size_t> Gb2312::ByteLength(std::string_view utf8) {
    const std::optional<std::string> bytes = Encode(utf8);
    if (!bytes) return std::nullopt;
    return bytes->size();
}

std::optional<std::string> Gb2312::Encode(std::string_view utf8) {
    iconv_t converter = iconv_open("GB2312", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string input(utf8);
    char* in = input.data();
    std::size_t inLeft = input.size();
    std::array<char, 256> buffer{};
    std::string encoded;
    bool ok = true;
    while (inLeft > 0) {
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        encoded.append(buffer.data(), buffer.size() - outLeft);
        // iconv moves in and inLeft past what it converted, so a full buffer (E2BIG) just leads to
        // another round with the buffer emptied. Another error, such as EINVAL for a sequence cut
        // short at the end, fails the whole text.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(converter);
    if (!ok) return std::nullopt;
    return encoded;
}

}  // namespace host
