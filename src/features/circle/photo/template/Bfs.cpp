/*
 * Encodes and decodes simple values over one byte vector and one shared position. Every write ends
 * in Put and every read in Take, so growth, bounds checks and moving the position live in those
 * two. Strings and blocks add a count in front, which ReadCount checks on the way back.
 */
#include "features/circle/photo/template/Bfs.h"

#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "core/wire/WireErrors.h"

void Bfs::SetSource(std::vector<std::uint8_t> bytes) {
    source_ = std::move(bytes);
    position_ = 0;
}

void Bfs::Put(const std::uint8_t* bytes, std::size_t count) {
    const auto at = static_cast<std::size_t>(position_);
    // Subtracting from the limit avoids an overflow that adding count to the position could cause.
    // The limit is that of int because position_ is one.
    if (count > static_cast<std::size_t>(std::numeric_limits<int>::max()) - at)
        throw std::length_error("Bfs: the stream cannot grow past 2 GiB");
    // Grows only when the write passes the end: in 10 bytes, 4 written at position 2 keep the size
    // at 10, while 4 written at 8 make it 12.
    if (at + count > source_.size()) source_.resize(at + count);
    // An empty block may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (count != 0) std::memcpy(source_.data() + at, bytes, count);
    position_ = static_cast<int>(at + count);
}

const std::uint8_t* Bfs::Take(std::size_t count) {
    if (count > Remaining()) throw EndOfDataError();
    // The pointer leads into source_, so it is good only until the bytes are changed or replaced;
    // the readers copy from it at once.
    const std::uint8_t* at = source_.data() + position_;
    position_ += static_cast<int>(count);
    return at;
}

template <class T>
void Bfs::WriteLittle(T value) {
    using U = std::make_unsigned_t<T>;
    // Going through the unsigned type keeps the shifts free of sign bits: an int16 of -2 becomes
    // 0xFFFE and is written as FE FF.
    auto bits = static_cast<U>(value);
    std::uint8_t bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    Put(bytes, sizeof(T));
}

template <class T>
T Bfs::ReadLittle() {
    using U = std::make_unsigned_t<T>;
    const std::uint8_t* bytes = Take(sizeof(T));
    U bits = 0;
    // The byte is widened before the shift, since as a plain int it could not be shifted by the 32
    // or more bits an int64 needs.
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    return static_cast<T>(bits);
}

void Bfs::WriteBool(bool value) { WriteByte(value ? 1 : 0); }
void Bfs::WriteByte(std::uint8_t value) { Put(&value, 1); }
void Bfs::WriteShort(std::int16_t value) { WriteLittle(value); }
void Bfs::WriteInt32(std::int32_t value) { WriteLittle(value); }
void Bfs::WriteLong(std::int64_t value) { WriteLittle(value); }
// The bit pattern is stored, not a rounded number: 1.0f is 0x3F800000 and is written as 00 00 80
// 3F.
void Bfs::WriteFloat(float value) { WriteLittle(std::bit_cast<std::int32_t>(value)); }

// "ab" becomes 02 00 00 00 61 62.
void Bfs::WriteString(const std::string& value) {
    WriteBytes({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
}

void Bfs::WriteBytes(std::span<const std::uint8_t> value) {
    if (value.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::invalid_argument("Bfs: a block longer than an int32 count can announce");
    WriteInt32(static_cast<std::int32_t>(value.size()));
    Put(value.data(), value.size());
}

bool Bfs::ReadBool() { return ReadByte() != 0; }
std::uint8_t Bfs::ReadByte() { return *Take(1); }
std::int16_t Bfs::ReadShort() { return ReadLittle<std::int16_t>(); }
std::int32_t Bfs::ReadInt32() { return ReadLittle<std::int32_t>(); }
std::int64_t Bfs::ReadLong() { return ReadLittle<std::int64_t>(); }
float Bfs::ReadFloat() { return std::bit_cast<float>(ReadLittle<std::int32_t>()); }

std::size_t Bfs::ReadCount() {
    // ReadInt32 has already moved past the count when it is checked, so a refused count is undone
    // by going back here: a count of 100 with 6 bytes left puts the position in front of the count
    // again.
    const int start = position_;
    const std::int32_t count = ReadInt32();
    if (count < 0 || static_cast<std::size_t>(count) > Remaining()) {
        position_ = start;
        if (count < 0) throw WireFormatError("Bfs: negative count " + std::to_string(count));
        throw EndOfDataError();
    }
    return static_cast<std::size_t>(count);
}

std::string Bfs::ReadString() {
    const std::size_t count = ReadCount();
    const auto* bytes = reinterpret_cast<const char*>(Take(count));
    return std::string(bytes, count);
}

std::vector<std::uint8_t> Bfs::ReadBytes() {
    const std::size_t count = ReadCount();
    const std::uint8_t* bytes = Take(count);
    return std::vector<std::uint8_t>(bytes, bytes + count);
}
