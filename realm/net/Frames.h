#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Byte helpers of the realm's side of the frame protocol. They are written from the wire format
// itself, not from the client's code, so that a mistake shared by both cannot pass.
namespace realm {

using Bytes = std::vector<std::uint8_t>;

// A frame: the payload length as four bytes, most significant first, then the payload.
Bytes Frame(const Bytes& payload);

// A payload: the command id as two bytes, least significant first, then the body.
Bytes Payload(std::int32_t commandId, const Bytes& body = {});
Bytes Payload(std::int32_t commandId, std::initializer_list<std::uint8_t> body);

// The command id of a payload; none when it holds fewer than two bytes.
std::optional<std::int32_t> CommandIdOf(const Bytes& payload);
// Whether the payload is one of the command: for a reader of one request and for what runs on
// more than one command id without being told which (a role entry); a desk's answers are told
// their id by On().
bool IsCommand(const Bytes& payload, std::int32_t commandId);
// The command id of a payload when it is one of the given ones: for a reader of several requests.
std::optional<std::int32_t> CommandIdAmong(const Bytes& payload,
                                           std::initializer_list<std::int32_t> commandIds);
// The command ids from `first` to `last`, both included: for a desk that answers a block of them.
std::vector<std::int32_t> CommandIds(std::int32_t first, std::int32_t last);
// The little-endian int32 at a byte offset of the payload; none when the payload is shorter.
std::optional<std::int32_t> Int32At(const Bytes& payload, std::size_t at);
// Likewise an int64 (a role id), an int16 and a single byte (as a number).
std::optional<std::int64_t> Int64At(const Bytes& payload, std::size_t at);
std::optional<std::int16_t> Int16At(const Bytes& payload, std::size_t at);
std::optional<std::int32_t> ByteAt(const Bytes& payload, std::size_t at);
// The little-endian int32 right after the command id; none when the body is shorter.
std::optional<std::int32_t> FirstInt32(const Bytes& payload);

// Little-endian field bytes.
Bytes Int64LE(std::int64_t value);
Bytes Int32LE(std::int32_t value);
Bytes Int16LE(std::int16_t value);
Bytes Varint(std::uint32_t value);
// A signed int32 as the varint of its bits: a negative one takes five bytes.
Bytes SignedVarint(std::int32_t value);
// A string: its byte count as Int16LE, then its bytes.
Bytes Text(const std::string& text);

Bytes Concat(std::initializer_list<Bytes> parts);

// The bytes as upper-case hex pairs joined by spaces, as the realm prints a request.
std::string Hex(const Bytes& bytes);

}  // namespace realm
