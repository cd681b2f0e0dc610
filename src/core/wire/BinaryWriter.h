/*
 * Turns values into bytes and appends them at the position of a MemoryStream. Signed integers are
 * cast to the unsigned type of the same width and floating-point values keep their bit pattern, so
 * the multi-byte writes here all meet in Little, which hands the stream one finished block.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "core/wire/MemoryStream.h"

// Little-endian writes of fixed-width values at a stream's position. The multi-byte writes are
// virtual so that EndianBinaryWriter can change their byte order; calls on a BinaryWriter object
// itself bind directly.
class BinaryWriter {
public:
    explicit BinaryWriter(MemoryStream& stream) : stream_(&stream) {}
    virtual ~BinaryWriter() = default;
    BinaryWriter(const BinaryWriter&) = default;
    BinaryWriter& operator=(const BinaryWriter&) = default;

    MemoryStream& BaseStream() const { return *stream_; }

    void Write(std::uint8_t value) { stream_->WriteByte(value); }
    void Write(bool value) { stream_->WriteByte(value ? 1 : 0); }
    void Write(std::span<const std::uint8_t> bytes) { stream_->Write(bytes); }
    virtual void Write(std::int16_t value) { Little(static_cast<std::uint16_t>(value)); }
    virtual void Write(std::uint16_t value) { Little(value); }
    virtual void Write(std::int32_t value) { Little(static_cast<std::uint32_t>(value)); }
    virtual void Write(std::uint32_t value) { Little(value); }
    virtual void Write(std::int64_t value) { Little(static_cast<std::uint64_t>(value)); }
    virtual void Write(std::uint64_t value) { Little(value); }
    virtual void Write(float value) { Little(std::bit_cast<std::uint32_t>(value)); }
    void Write(double value) { Little(std::bit_cast<std::uint64_t>(value)); }

protected:
    template <class U>
    void Little(U value) {
        std::uint8_t bytes[sizeof(U)];
        // Shifting makes the result independent of the host's byte order: the 16-bit value 0x1234
        // becomes 0x34, then 0x12.
        for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
        stream_->Write(bytes);
    }

private:
    // Not owned, so the stream must outlive the writer; a copied writer shares the same stream and
    // position.
    MemoryStream* stream_;
};
