#include "core/wire/ByteArray.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "core/wire/WireErrors.h"

ByteArray::ByteArray(int opcode) {
    WriteShort(static_cast<std::int16_t>(static_cast<std::uint16_t>(opcode)));
}

void ByteArray::StealFrom(ByteArray& other) noexcept {
    // A vector's heap block moves with it, so data_ stays valid for owned bytes as for borrowed.
    storage_ = std::move(other.storage_);
    data_ = std::exchange(other.data_, nullptr);
    length_ = std::exchange(other.length_, 0);
    position_ = std::exchange(other.position_, 0);
    room_ = std::exchange(other.room_, 0);
    expandable_ = std::exchange(other.expandable_, true);
    other.storage_.clear();
}

void ByteArray::ThrowEndOfData() { throw EndOfDataError(); }

void ByteArray::ThrowNegativePosition() {
    throw std::invalid_argument("stream position must not be negative");
}

void ByteArray::ThrowNegativeText(std::int16_t count) {
    throw std::invalid_argument("negative text length " + std::to_string(count));
}

void ByteArray::Grow(std::size_t end) {
    if (!expandable_) throw std::logic_error("a stream over received bytes cannot grow");
    storage_.resize(std::max({end, storage_.size() * 2, kInitialCapacity}));
    data_ = storage_.data();
    room_ = storage_.size();
}

ByteArray& ByteArray::WriteString(std::string_view text) {
    if (text.size() > kMaxStringBytes) {
        throw TextTooLongError("text of " + std::to_string(text.size()) +
                               " UTF-8 bytes exceeds the 32767 a message text can hold");
    }
    WriteShort(static_cast<std::int16_t>(text.size()));
    PutBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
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
    WriteInt(static_cast<std::int32_t>(bytes.size()));
    PutBytes(bytes);
    return *this;
}

ByteArray& ByteArray::WriteRawVarint32(std::uint32_t value) {
    std::uint8_t groups[5];
    std::size_t n = 0;
    while (value > 127) {
        groups[n++] = static_cast<std::uint8_t>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    groups[n++] = static_cast<std::uint8_t>(value);
    PutBytes(std::span<const std::uint8_t>(groups, n));
    return *this;
}

std::vector<std::uint8_t> ByteArray::ReadBytes() {
    const std::int32_t count = ReadInt();
    if (count < 0) throw std::invalid_argument("byte count must not be negative");
    const std::size_t n = std::min(static_cast<std::size_t>(count), length_ - position_);
    const std::uint8_t* at = data_ + position_;
    position_ += n;
    return {at, at + n};
}

std::int32_t ByteArray::ReadLongerVarint32() {
    // One bounds check for the whole form: at most ten bytes, and no more than remain.
    constexpr std::size_t kLongest = 10;
    const std::size_t reach = std::min(BytesLeft(), kLongest);
    const std::uint8_t* const p = data_ + position_;
    std::uint32_t result = 0;
    for (std::size_t i = 0; i < reach; ++i) {
        // Only the first five groups carry bits of a 32-bit value; the fifth its low four. The
        // sign-extension bytes of a negative number written as 64 bits carry nothing more.
        if (i < 5) result |= static_cast<std::uint32_t>(p[i] & 0x7F) << (7 * i);
        if (p[i] < 0x80) return Advance(i + 1, result);
    }
    // Every byte in reach announces another: a form longer than ten bytes, or one cut off by the
    // end. Either way the bytes looked at are consumed.
    position_ += reach;
    if (reach == kLongest) throw VarintFormatError();
    ThrowEndOfData();
}
