#include "core/wire/ByteArray.h"

#include <limits>
#include <stdexcept>

#include "core/wire/Utf8Text.h"
#include "core/wire/WireErrors.h"

ByteArray::ByteArray(int opcode) {
    WriteShort(static_cast<std::int16_t>(static_cast<std::uint16_t>(opcode)));
}

ByteArray::ByteArray(std::vector<std::uint8_t> bytes) : innerStream(std::move(bytes)) {}

ByteArray& ByteArray::WriteString(std::string_view text) {
    if (text.size() > kMaxStringBytes) {
        throw std::invalid_argument("text of " + std::to_string(text.size()) +
                                    " UTF-8 bytes exceeds the 32767 a message text can hold");
    }
    writer().Write(static_cast<std::int16_t>(text.size()));
    writer().Write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return *this;
}

ByteArray& ByteArray::WriteString(const char* text) {
    if (text == nullptr) throw std::invalid_argument("no text to write");
    return WriteString(std::string_view(text));
}

ByteArray& ByteArray::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::invalid_argument("byte block exceeds the 2^31 - 1 bytes a message can hold");
    }
    writer().Write(static_cast<std::int32_t>(bytes.size()));
    writer().Write(bytes);
    return *this;
}

ByteArray& ByteArray::WriteRawVarint32(std::uint32_t value) {
    while (value > 127) {
        innerStream.WriteByte(static_cast<std::uint8_t>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    innerStream.WriteByte(static_cast<std::uint8_t>(value));
    return *this;
}

std::string ByteArray::ReadString() {
    const std::int16_t count = reader().ReadInt16();
    if (count < 0) throw std::invalid_argument("negative text length " + std::to_string(count));
    return DecodeUtf8(innerStream.TakeUpTo(static_cast<std::size_t>(count)));
}

std::vector<std::uint8_t> ByteArray::ReadBytes() { return reader().ReadBytes(reader().ReadInt32()); }

std::int32_t ByteArray::ReadLongerVarint32() {
    BinaryReader in = reader();
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint8_t b = in.ReadByte();
        result |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<std::int32_t>(result);
    }
    // The sign-extension bytes of a negative number written as 64 bits carry nothing of the
    // 32-bit value.
    for (int extra = 0; extra < 5; ++extra) {
        if ((in.ReadByte() & 0x80) == 0) return static_cast<std::int32_t>(result);
    }
    throw VarintFormatError();
}
