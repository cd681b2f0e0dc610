#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/wire/MemoryStream.h"

// Little-endian reads of fixed-width values at a stream's position. A value that does not fit in
// the bytes left fails with EndOfDataError.
class BinaryReader {
public:
    explicit BinaryReader(MemoryStream& stream) : stream_(&stream) {}

    MemoryStream& BaseStream() const { return *stream_; }

    std::uint8_t ReadByte() { return *stream_->Take(1); }
    // Any non-zero byte is true.
    bool ReadBoolean() { return ReadByte() != 0; }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(Little<std::uint16_t>()); }
    std::uint16_t ReadUInt16() { return Little<std::uint16_t>(); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(Little<std::uint32_t>()); }
    std::uint32_t ReadUInt32() { return Little<std::uint32_t>(); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(Little<std::uint64_t>()); }
    std::uint64_t ReadUInt64() { return Little<std::uint64_t>(); }
    float ReadSingle() { return std::bit_cast<float>(Little<std::uint32_t>()); }
    double ReadDouble() { return std::bit_cast<double>(Little<std::uint64_t>()); }
    // Up to count bytes: fewer when fewer remain. A negative count fails with
    // std::invalid_argument.
    std::vector<std::uint8_t> ReadBytes(std::int32_t count);

private:
    template <class U>
    U Little() {
        const std::uint8_t* at = stream_->Take(sizeof(U));
        if constexpr (std::endian::native == std::endian::little) {
            U value;
            std::memcpy(&value, at, sizeof(U));
            return value;
        }
        U value = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(static_cast<U>(at[i]) << (8 * i));
        return value;
    }

    MemoryStream* stream_;
};
