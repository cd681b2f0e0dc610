/*
 * Percent-encodes a string byte by byte, so a multi-byte character becomes several escapes.
 */
#include "core/http/QueryValue.h"

std::string EncodeQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Unsigned, so bytes from 0x80 up still give table indexes of 0 to 15.
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // "&" is 0x26: digits 2 and 6, giving "%26".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}
