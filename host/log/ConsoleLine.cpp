/*
 * Turns arbitrary bytes into text a terminal only displays, and sends it out as one finished line.
 * Escaped walks the input byte by byte and copies printable ASCII and well-formed UTF-8, while
 * everything else becomes a visible escape. Both writers build prefix, escaped text and line break
 * in one buffer before the first byte leaves. The prefix is not escaped, so callers must keep
 * control bytes out of it.
 */
#include "host/log/ConsoleLine.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace host {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void appendHexByte(std::string& out, std::uint8_t byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// The length of the well-formed UTF-8 sequence at i, 0 when it is not one.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t trailing = 0;
    // Bounds for the first trailing byte only. Some leads narrow them: E0 80 80 would be an
    // overlong form, ED A0 80 a surrogate, F4 90 80 80 beyond U+10FFFF.
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t j = 1; j <= trailing; ++j) {
        if (i + j >= text.size()) return 0;
        const auto byte = static_cast<std::uint8_t>(text[i + j]);
        if (byte < low || byte > high) return 0;
        // From the second trailing byte on, the full continuation range applies again.
        low = 0x80;
        high = 0xBF;
    }
    return trailing + 1;
}

}  // namespace

std::string ConsoleLine::Escaped(std::string_view text, bool keepLineBreaks) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
            ++i;
        } else if (byte == '\t' || (keepLineBreaks && (byte == '\n' || byte == '\r'))) {
            out += static_cast<char>(byte);
            ++i;
        } else if (byte == '\0') {
            out += "\\0";
            ++i;
        } else if (byte == '\n') {
            out += "\\n";
            ++i;
        } else if (byte == '\r') {
            out += "\\r";
            ++i;
        } else if (byte < 0x80) {
            appendHexByte(out, byte);
            ++i;
        } else if (const std::size_t length = sequenceLength(text, i)) {
            const auto next = static_cast<std::uint8_t>(text[i + 1]);
            if (byte == 0xC2 && next <= 0x9F) {
                out += "\\u00";
                out += kHex[next >> 4];
                out += kHex[next & 0x0F];
            } else {
                out.append(text.substr(i, length));
            }
            i += length;
        } else {
            // Only this one byte is consumed, so a valid character right after a broken lead is
            // still recognised.
            appendHexByte(out, byte);
            ++i;
        }
    }
    return out;
}

void ConsoleLine::Write(std::ostream& out, std::string_view prefix, std::string_view text) {
    std::string line(prefix);
    line += Escaped(text);
    line += '\n';
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
}

void ConsoleLine::WriteToStandardError(std::string_view prefix, std::string_view text) {
    std::string line(prefix);
    line += Escaped(text);
    line += '\n';
    std::size_t done = 0;
    while (done < line.size()) {
        // A short write goes on where it stopped: if 60 of 100 bytes went out, the next call
        // passes the remaining 40. An interrupted call is simply repeated.
        const ssize_t wrote = ::write(STDERR_FILENO, line.data() + done, line.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // A closed or full standard error loses the line; nothing else is to be done with it.
        if (wrote <= 0) return;
        done += static_cast<std::size_t>(wrote);
    }
}

}  // namespace host
