/*
 * Overrides the multi-byte numeric writes so that they follow the byte order fixed at
 * construction. Each override passes its bits as an unsigned integer of the same width to Ordered,
 * which either hands them to the inherited Little or lays them out most significant first.
 */
#pragma once

#include <cstdint>

#include "core/wire/BinaryWriter.h"

enum class EndianType { BigEndian = 0, LittleEndian = 1 };

// A binary writer with a chosen byte order for its integer and float writes. No part of the
// game-server protocol, which is little-endian throughout.
class EndianBinaryWriter : public BinaryWriter {
public:
    EndianBinaryWriter(MemoryStream& stream, EndianType endian) : BinaryWriter(stream), endian_(endian) {}

    EndianType Endian() const { return endian_; }
    std::int64_t Position() const { return BaseStream().Position(); }
    void SetPosition(std::int64_t position) { BaseStream().SetPosition(position); }

    using BinaryWriter::Write;
    void Write(std::int16_t value) override { Ordered(static_cast<std::uint16_t>(value)); }
    void Write(std::uint16_t value) override { Ordered(value); }
    void Write(std::int32_t value) override { Ordered(static_cast<std::uint32_t>(value)); }
    void Write(std::uint32_t value) override { Ordered(value); }
    void Write(std::int64_t value) override { Ordered(static_cast<std::uint64_t>(value)); }
    void Write(std::uint64_t value) override { Ordered(value); }
    // The bit pattern is kept, not the number converted: 1.0f is 0x3F800000, so big-endian order
    // writes 3F 80 00 00.
    void Write(float value) override { Ordered(std::bit_cast<std::uint32_t>(value)); }

private:
    template <class U>
    void Ordered(U value) {
        if (endian_ == EndianType::LittleEndian) {
            Little(value);
            return;
        }
        std::uint8_t bytes[sizeof(U)];
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            bytes[sizeof(U) - 1 - i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
        // The explicit base qualifier skips virtual dispatch and writes the prepared bytes as a
        // block.
        BinaryWriter::Write(std::span<const std::uint8_t>(bytes));
    }

    EndianType endian_;
};
