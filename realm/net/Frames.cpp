/*
 * Builds and reads the bytes of the protocol: field helpers make a body, Payload puts the command
 * id in front, and Frame adds the length. The readers take fields back out by an offset counted
 * from the start of the payload, command id included, and give nullopt instead of reading past the
 * end. The frame length goes most significant byte first, while the fixed-width fields go least
 * significant first. No function keeps state between calls.
 */
#include "realm/net/Frames.h"

#include <iomanip>
#include <sstream>

namespace realm {

// Each of these sizes its vector before the first byte goes in: g++ 12's optimiser warns of an
// out-of-bounds copy when a vector built from a short brace list is grown by an insert.
Bytes Frame(const Bytes& payload) {
    const auto n = static_cast<std::uint32_t>(payload.size());
    Bytes frame;
    frame.reserve(4 + payload.size());
    // A payload of 258 bytes gets the prefix 00 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(static_cast<std::uint8_t>(n >> shift));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Bytes Payload(std::int32_t commandId, const Bytes& body) {
    // Only the low 16 bits travel: 23105 is 0x5A41 and goes out as 41 5A.
    const auto id = static_cast<std::uint16_t>(commandId);
    Bytes payload;
    payload.reserve(2 + body.size());
    payload.push_back(static_cast<std::uint8_t>(id));
    payload.push_back(static_cast<std::uint8_t>(id >> 8));
    payload.insert(payload.end(), body.begin(), body.end());
    return payload;
}

Bytes Payload(std::int32_t commandId, std::initializer_list<std::uint8_t> body) {
    return Payload(commandId, Bytes(body));
}

std::optional<std::int32_t> CommandIdOf(const Bytes& payload) {
    if (payload.size() < 2) return std::nullopt;
    // The cast to int16 restores the sign, so FF FF reads as -1 and not 65535.
    return static_cast<std::int16_t>(payload[0] | (payload[1] << 8));
}

// An empty optional never equals a number, so a payload that is too short gives false.
bool IsCommand(const Bytes& payload, std::int32_t commandId) { return CommandIdOf(payload) == commandId; }

std::optional<std::int32_t> CommandIdAmong(const Bytes& payload,
                                           std::initializer_list<std::int32_t> commandIds) {
    const std::optional<std::int32_t> id = CommandIdOf(payload);
    for (const std::int32_t among : commandIds)
        if (id == among) return id;
    return std::nullopt;
}

std::vector<std::int32_t> CommandIds(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

Bytes Int64LE(std::int64_t value) {
    Bytes bytes(8);
    // Shifting the unsigned bits writes a negative value in two's complement: -2 becomes FE
    // followed by seven FF bytes.
    const auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

Bytes Int32LE(std::int32_t value) {
    Bytes bytes(4);
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

Bytes Int16LE(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>(bits >> 8)};
}

Bytes Varint(std::uint32_t value) {
    Bytes bytes;
    // Seven bits go out per byte, lowest first, with the top bit set while more follow: 300 gives
    // AC, then 02. Zero skips the loop and still takes one byte.
    while (value > 0x7F) {
        bytes.push_back(static_cast<std::uint8_t>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

// There is no zigzag step, so -1 becomes FF FF FF FF 0F.
Bytes SignedVarint(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }

Bytes Text(const std::string& text) {
    const auto size = static_cast<std::uint16_t>(text.size());
    Bytes bytes;
    bytes.reserve(2 + text.size());
    bytes.push_back(static_cast<std::uint8_t>(size & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(size >> 8));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::optional<std::int32_t> Int32At(const Bytes& payload, std::size_t at) {
    // The offset is compared first because the unsigned subtraction would wrap if it lay past the
    // end. With 6 bytes and offset 4, 2 remain and the result is none.
    if (at > payload.size() || payload.size() - at < 4) return std::nullopt;
    std::uint32_t raw = 0;
    // Runs from the highest byte down, so 01 02 00 00 gives 0x201, or 513.
    for (std::size_t i = 4; i-- > 0;) raw = raw << 8 | payload[at + i];
    return static_cast<std::int32_t>(raw);
}

std::optional<std::int64_t> Int64At(const Bytes& payload, std::size_t at) {
    if (at > payload.size() || payload.size() - at < 8) return std::nullopt;
    std::uint64_t raw = 0;
    for (std::size_t i = 8; i-- > 0;) raw = raw << 8 | payload[at + i];
    return static_cast<std::int64_t>(raw);
}

std::optional<std::int16_t> Int16At(const Bytes& payload, std::size_t at) {
    if (at > payload.size() || payload.size() - at < 2) return std::nullopt;
    return static_cast<std::int16_t>(payload[at] | payload[at + 1] << 8);
}

std::optional<std::int32_t> ByteAt(const Bytes& payload, std::size_t at) {
    if (at >= payload.size()) return std::nullopt;
    return payload[at];
}

// Offset 2 skips the command id.
std::optional<std::int32_t> FirstInt32(const Bytes& payload) { return Int32At(payload, 2); }

std::string Hex(const Bytes& bytes) {
    std::ostringstream out;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out << (i ? " " : "") << std::uppercase << std::hex << std::setw(2) << std::setfill('0')
            << static_cast<int>(bytes[i]);
    return out.str();
}

}  // namespace realm
