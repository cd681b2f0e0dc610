#include "realm/Frames.h"

namespace realm {

Bytes Frame(const Bytes& payload) {
    const auto n = static_cast<std::uint32_t>(payload.size());
    Bytes frame = {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                   static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Bytes Payload(std::int32_t commandId, const Bytes& body) {
    const auto id = static_cast<std::uint16_t>(commandId);
    Bytes payload = {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8)};
    payload.insert(payload.end(), body.begin(), body.end());
    return payload;
}

Bytes Payload(std::int32_t commandId, std::initializer_list<std::uint8_t> body) {
    return Payload(commandId, Bytes(body));
}

std::optional<std::int32_t> CommandIdOf(const Bytes& payload) {
    if (payload.size() < 2) return std::nullopt;
    return static_cast<std::int16_t>(payload[0] | (payload[1] << 8));
}

Bytes Int64LE(std::int64_t value) {
    Bytes bytes(8);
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
    while (value > 0x7F) {
        bytes.push_back(static_cast<std::uint8_t>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

Bytes SignedVarint(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }

Bytes Text(const std::string& text) {
    Bytes bytes = Int16LE(static_cast<std::int16_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::optional<std::int32_t> Int32At(const Bytes& payload, std::size_t at) {
    if (at > payload.size() || payload.size() - at < 4) return std::nullopt;
    std::uint32_t raw = 0;
    for (std::size_t i = 4; i-- > 0;) raw = raw << 8 | payload[at + i];
    return static_cast<std::int32_t>(raw);
}

std::optional<std::int32_t> FirstInt32(const Bytes& payload) { return Int32At(payload, 2); }

}  // namespace realm
