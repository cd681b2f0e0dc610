#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/wire/BinaryReader.h"
#include "core/wire/BinaryWriter.h"
#include "core/wire/MemoryStream.h"

// The message buffer of the game-server protocol. An outgoing message starts with its command id
// as a little-endian int16 and grows as fields are written; a received message wraps its payload
// and is read from position 0, so its first read is the command id. Every field is little-endian
// with no padding, tags or names between fields.
//
// Failures: a fixed-width read past the end throws EndOfDataError and a varint longer than ten
// bytes VarintFormatError (both WireFormatError); a negative text or block count, and a text or
// block too long for its count field, throw std::invalid_argument.
class ByteArray {
public:
    static constexpr std::size_t kMaxStringBytes = 32767;

    // An empty outgoing buffer with no command id.
    ByteArray() = default;
    // An outgoing buffer whose first two bytes are the command id's low 16 bits.
    explicit ByteArray(int opcode);
    // A received payload, kept as it is (no copy when moved in) and read from position 0.
    explicit ByteArray(std::vector<std::uint8_t> bytes);
    static ByteArray Create(int opcode) { return ByteArray(opcode); }
    static ByteArray Create(std::vector<std::uint8_t> bytes) { return ByteArray(std::move(bytes)); }

    ByteArray(ByteArray&&) noexcept = default;
    ByteArray& operator=(ByteArray&&) noexcept = default;
    ByteArray(const ByteArray&) = delete;
    ByteArray& operator=(const ByteArray&) = delete;

    // The position that reading and writing share.
    std::int32_t Position() const { return static_cast<std::int32_t>(innerStream.Position()); }
    void SetPosition(std::int32_t position) { innerStream.SetPosition(position); }
    std::int64_t Length() const { return innerStream.Length(); }
    // Bytes from the position to the end.
    std::size_t BytesLeft() const { return innerStream.Remaining(); }

    ByteArray& WriteByte(std::uint8_t value) { return Put(value); }
    ByteArray& WriteBool(bool value) { return Put(value); }
    ByteArray& WriteShort(std::int16_t value) { return Put(value); }
    ByteArray& WriteUShort(std::uint16_t value) { return Put(value); }
    ByteArray& WriteInt(std::int32_t value) { return Put(value); }
    ByteArray& WriteUInt(std::uint32_t value) { return Put(value); }
    ByteArray& WriteLong(std::int64_t value) { return Put(value); }
    ByteArray& WriteFloat(float value) { return Put(value); }
    ByteArray& WriteDouble(double value) { return Put(value); }
    // An int16 byte count, then the UTF-8 bytes. A text of more than 32767 bytes is refused rather
    // than sent with a wrapped count the server would misread.
    ByteArray& WriteString(std::string_view text);
    // As above; a null text fails with std::invalid_argument.
    ByteArray& WriteString(const char* text);
    // An int32 count, then the bytes.
    ByteArray& WriteBytes(std::span<const std::uint8_t> bytes);
    // Base-128, lowest group first, in the minimal one to five bytes.
    ByteArray& WriteRawVarint32(std::uint32_t value);

    std::uint8_t ReadByte() { return reader().ReadByte(); }
    bool ReadBool() { return reader().ReadBoolean(); }
    std::int16_t ReadShort() { return reader().ReadInt16(); }
    std::uint16_t ReadUShort() { return reader().ReadUInt16(); }
    std::int32_t ReadInt() { return reader().ReadInt32(); }
    std::int64_t ReadUInt() { return reader().ReadUInt32(); }
    std::int64_t ReadLong() { return reader().ReadInt64(); }
    float ReadFloat() { return reader().ReadSingle(); }
    double ReadDouble() { return reader().ReadDouble(); }
    // A count announcing more bytes than remain yields the bytes that remain. Ill-formed UTF-8
    // becomes U+FFFD.
    std::string ReadString();
    std::vector<std::uint8_t> ReadBytes();
    // The low 32 bits of the first five groups, as a signed value; the ten-byte sign-extended form
    // of a negative number reads as that number.
    std::int32_t ReadVarint32() {
        // With eight bytes in reach, a varint of up to five bytes is read without a branch on its
        // length: the first byte without the continuation bit ends it, and its groups are packed
        // from the one load. Longer forms and the last bytes of a message take the byte-wise road.
        if (innerStream.Remaining() >= 8) {
            std::uint64_t word;
            std::memcpy(&word, innerStream.Bytes().data() + innerStream.Position(), 8);
            if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
            const std::uint64_t stops = ~word & 0x8080808080808080ULL;
            const int length = std::countr_zero(stops) / 8 + 1;
            if (length <= 5) {
                const std::uint64_t kept = word & (stops ^ (stops - 1));
                const auto value = static_cast<std::uint32_t>(
                    (kept & 0x7F) | ((kept >> 1) & 0x3F80) | ((kept >> 2) & 0x1FC000) |
                    ((kept >> 3) & 0xFE00000) | ((kept >> 4) & 0xF0000000));
                innerStream.Take(static_cast<std::size_t>(length));
                return static_cast<std::int32_t>(value);
            }
        }
        return ReadLongerVarint32();
    }

    // A copy of everything from byte 0 to the end, whatever the position.
    std::vector<std::uint8_t> ToArray() const { return innerStream.ToArray(); }
    // The same bytes without a copy, valid until the buffer is next written.
    std::span<const std::uint8_t> Bytes() const { return innerStream.Bytes(); }

private:
    std::int32_t ReadLongerVarint32();
    template <class T>
    ByteArray& Put(T value) {
        writer().Write(value);
        return *this;
    }
    BinaryReader reader() { return BinaryReader(innerStream); }
    BinaryWriter writer() { return BinaryWriter(innerStream); }

    MemoryStream innerStream;
};
