#include "QuotedValue.h"

#include <cstddef>
#include <cstdio>

namespace {

// Enough for a path or a host name; a longer value is a mistake whose start says which.
constexpr std::size_t kShownBytes = 60;

// Whether the byte continues a UTF-8 character rather than starting one.
bool Continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string QuotedValue(const std::string& value) {
    std::size_t end = value.size();
    const bool cut = end > kShownBytes;
    if (cut) {
        end = kShownBytes;
        while (end > 0 && Continues(static_cast<unsigned char>(value[end]))) --end;
    }
    std::string quoted = "'";
    for (std::size_t i = 0; i < end; ++i) {
        const unsigned char byte = static_cast<unsigned char>(value[i]);
        if (byte == '\n') {
            quoted += "\\n";
        } else if (byte == '\r') {
            quoted += "\\r";
        } else if (byte == '\t') {
            quoted += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            quoted += escape;
        } else {
            quoted += static_cast<char>(byte);
        }
    }
    if (cut) quoted += "…";
    return quoted + "'";
}
