#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/wire/Utf8Text.h"

// The message buffer of the game-server protocol. An outgoing message starts with its command id
// as a little-endian int16 and grows as fields are written; a received message wraps its payload
// and is read from position 0, so its first read is the command id. Every field is little-endian
// with no padding, tags or names between fields.
//
// Failures: a fixed-width read past the end throws EndOfDataError and a varint longer than ten
// bytes VarintFormatError (both WireFormatError); a negative text or block count, and a text or
// block too long for its count field, throw std::invalid_argument.
//
// Decoders read a few dozen fields per message and a frame dispatches thousands of messages, so
// the reads live here, inline: one bounds check each, straight from the bytes, with the throws
// kept out of line.
class ByteArray {
public:
    static constexpr std::size_t kMaxStringBytes = 32767;

    // An empty outgoing buffer with no command id.
    ByteArray() = default;
    // An outgoing buffer whose first two bytes are the command id's low 16 bits.
    explicit ByteArray(int opcode);
    // A received payload, kept as it is (no copy when moved in) and read from position 0. Inline
    // like the reads, since every received message is made here: out of line, the moved vector
    // went through memory to the call and was loaded back before the first read could start.
    explicit ByteArray(std::vector<std::uint8_t> bytes)
        : storage_(std::move(bytes)),
          data_(storage_.data()),
          length_(storage_.size()),
          room_(length_),
          expandable_(false) {}
    static ByteArray Create(int opcode) { return ByteArray(opcode); }
    static ByteArray Create(std::vector<std::uint8_t> bytes) { return ByteArray(std::move(bytes)); }
    // A received payload read where it lies: nothing is copied, and the bytes must outlive the
    // buffer. Like any received payload it may be overwritten but not extended.
    static ByteArray Borrow(std::span<std::uint8_t> bytes) {
        ByteArray borrowed;
        borrowed.data_ = bytes.data();
        borrowed.length_ = borrowed.room_ = bytes.size();
        borrowed.expandable_ = false;
        return borrowed;
    }

    ByteArray(ByteArray&& other) noexcept { StealFrom(other); }
    ByteArray& operator=(ByteArray&& other) noexcept {
        if (this != &other) StealFrom(other);
        return *this;
    }
    ByteArray(const ByteArray&) = delete;
    ByteArray& operator=(const ByteArray&) = delete;

    // The position that reading and writing share: any place from 0 on, also past the end; a
    // negative place fails with std::invalid_argument.
    std::int32_t Position() const { return static_cast<std::int32_t>(position_); }
    void SetPosition(std::int32_t position) {
        if (position < 0) ThrowNegativePosition();
        position_ = static_cast<std::size_t>(position);
    }
    std::int64_t Length() const { return static_cast<std::int64_t>(length_); }
    // Bytes from the position to the end.
    std::size_t BytesLeft() const { return position_ < length_ ? length_ - position_ : 0; }
    // The entries a count read from the wire may reserve, each taking at least entryBytes: none
    // for a count of 0 or less, and never more than the bytes left could hold, so a wrong count
    // cannot make a large reservation (reading that many then fails at the end instead).
    std::size_t ReservableEntries(std::int32_t count, std::size_t entryBytes) const {
        if (count <= 0) return 0;
        return std::min(static_cast<std::size_t>(count), BytesLeft() / std::max<std::size_t>(entryBytes, 1));
    }

    ByteArray& WriteByte(std::uint8_t value) { return Put(value); }
    ByteArray& WriteBool(bool value) { return Put(static_cast<std::uint8_t>(value ? 1 : 0)); }
    ByteArray& WriteShort(std::int16_t value) { return Put(value); }
    ByteArray& WriteUShort(std::uint16_t value) { return Put(value); }
    ByteArray& WriteInt(std::int32_t value) { return Put(value); }
    ByteArray& WriteUInt(std::uint32_t value) { return Put(value); }
    ByteArray& WriteLong(std::int64_t value) { return Put(value); }
    ByteArray& WriteFloat(float value) { return Put(std::bit_cast<std::uint32_t>(value)); }
    ByteArray& WriteDouble(double value) { return Put(std::bit_cast<std::uint64_t>(value)); }
    // An int16 byte count, then the UTF-8 bytes. A text of more than 32767 bytes is refused rather
    // than sent with a wrapped count the server would misread.
    ByteArray& WriteString(std::string_view text);
    // As above; a null text fails with std::invalid_argument.
    ByteArray& WriteString(const char* text);
    // An int32 count, then the bytes.
    ByteArray& WriteBytes(std::span<const std::uint8_t> bytes);
    // Base-128, lowest group first, in the minimal one to five bytes.
    ByteArray& WriteRawVarint32(std::uint32_t value);

    std::uint8_t ReadByte() { return *Take(1); }
    // Any non-zero byte is true.
    bool ReadBool() { return *Take(1) != 0; }
    std::int16_t ReadShort() { return static_cast<std::int16_t>(Little<std::uint16_t>()); }
    std::uint16_t ReadUShort() { return Little<std::uint16_t>(); }
    std::int32_t ReadInt() { return static_cast<std::int32_t>(Little<std::uint32_t>()); }
    std::int64_t ReadUInt() { return Little<std::uint32_t>(); }
    std::int64_t ReadLong() { return static_cast<std::int64_t>(Little<std::uint64_t>()); }
    float ReadFloat() { return std::bit_cast<float>(Little<std::uint32_t>()); }
    double ReadDouble() { return std::bit_cast<double>(Little<std::uint64_t>()); }
    // A count announcing more bytes than remain yields the bytes that remain. Ill-formed UTF-8
    // becomes U+FFFD, and control characters are dropped (DecodeReceivedText).
    std::string ReadString() {
        const std::int16_t count = ReadShort();
        if (count < 0) ThrowNegativeText(count);
        // After the count the position is within the bytes.
        const std::size_t n = std::min(static_cast<std::size_t>(count), length_ - position_);
        const std::uint8_t* at = data_ + position_;
        position_ += n;
        return DecodeReceivedText({at, n});
    }
    std::vector<std::uint8_t> ReadBytes();
    // The low 32 bits of the first five groups, as a signed value; the ten-byte sign-extended form
    // of a negative number reads as that number.
    std::int32_t ReadVarint32() {
        // With five bytes in reach the groups are taken without a bounds check each, and a branch
        // per byte: the branches follow the usual lengths of a message's fields, so the position
        // of the next read is known before the bytes arrive (a branch-free length would make
        // every read wait for the one before). The sign-extended long form and the last bytes of
        // a message take the longer road, bounded once by what is left.
        if (position_ + 5 <= length_) {
            const std::uint8_t* p = data_ + position_;
            std::uint32_t value = p[0];
            if (p[0] < 0x80) return Advance(1, value);
            value = (value & 0x7Fu) | (static_cast<std::uint32_t>(p[1]) << 7);
            if (p[1] < 0x80) return Advance(2, value);
            value = (value & 0x3FFFu) | (static_cast<std::uint32_t>(p[2]) << 14);
            if (p[2] < 0x80) return Advance(3, value);
            value = (value & 0x1FFFFFu) | (static_cast<std::uint32_t>(p[3]) << 21);
            if (p[3] < 0x80) return Advance(4, value);
            // The fifth group contributes its low four bits.
            value = (value & 0xFFFFFFFu) | (static_cast<std::uint32_t>(p[4]) << 28);
            if (p[4] < 0x80) return Advance(5, value);
        }
        return ReadLongerVarint32();
    }

    // A copy of everything from byte 0 to the end, whatever the position.
    std::vector<std::uint8_t> ToArray() const { return {data_, data_ + length_}; }
    // The same bytes without a copy, valid until the buffer is next written.
    std::span<const std::uint8_t> Bytes() const { return {data_, length_}; }

private:
    static constexpr std::size_t kInitialCapacity = 64;

    [[noreturn]] static void ThrowEndOfData();
    [[noreturn]] static void ThrowNegativePosition();
    [[noreturn]] static void ThrowNegativeText(std::int16_t count);

    std::int32_t Advance(std::size_t n, std::uint32_t value) {
        position_ += n;
        return static_cast<std::int32_t>(value);
    }
    std::int32_t ReadLongerVarint32();

    // The next n bytes, advancing past them; EndOfDataError when fewer remain, without moving.
    // The position never exceeds 2^31 - 1, so the sum cannot wrap.
    const std::uint8_t* Take(std::size_t n) {
        if (position_ + n > length_) [[unlikely]]
            ThrowEndOfData();
        const std::uint8_t* at = data_ + position_;
        position_ += n;
        return at;
    }
    template <class U>
    static U Swapped(U value) {
        if constexpr (sizeof(U) == 2) return static_cast<U>(__builtin_bswap16(value));
        if constexpr (sizeof(U) == 4) return static_cast<U>(__builtin_bswap32(value));
        if constexpr (sizeof(U) == 8) return static_cast<U>(__builtin_bswap64(value));
        return value;
    }
    template <class U>
    U Little() {
        U value;
        std::memcpy(&value, Take(sizeof(U)), sizeof(U));
        if constexpr (std::endian::native == std::endian::big && sizeof(U) > 1) value = Swapped(value);
        return value;
    }

    // Room for n bytes at the position, which then moves past them; a gap left by a position past
    // the end reads as zeros. A received payload cannot grow: std::logic_error.
    std::uint8_t* Room(std::size_t n) {
        const std::size_t end = position_ + n;
        if (end > room_) Grow(end);
        std::uint8_t* at = data_ + position_;
        position_ = end;
        if (end > length_) length_ = end;
        return at;
    }
    template <class T>
    ByteArray& Put(T value) {
        using U = std::make_unsigned_t<T>;
        auto bits = static_cast<U>(value);
        if constexpr (std::endian::native == std::endian::big && sizeof(U) > 1) bits = Swapped(bits);
        std::memcpy(Room(sizeof(U)), &bits, sizeof(U));
        return *this;
    }
    void PutBytes(std::span<const std::uint8_t> bytes) {
        if (!bytes.empty()) std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
    }
    void Grow(std::size_t end);
    void StealFrom(ByteArray& other) noexcept;

    // Owned bytes: those written (zeros up to room_ past what was written, never shrinking), or a
    // received payload moved in. Empty for a borrowed payload.
    std::vector<std::uint8_t> storage_;
    std::uint8_t* data_ = nullptr;
    std::size_t length_ = 0;
    std::size_t position_ = 0;
    // How far writes may reach without growing; a received payload's own length.
    std::size_t room_ = 0;
    bool expandable_ = true;
};
