/*
 * Holds the stream's less frequent paths: checked seeking, partial reads and buffer growth.
 */
#include "core/wire/MemoryStream.h"

#include <algorithm>
#include <stdexcept>

#include "core/wire/WireErrors.h"

void MemoryStream::SetPosition(std::int64_t position) {
    if (position < 0) throw std::invalid_argument("stream position must not be negative");
    position_ = static_cast<std::size_t>(position);
}

void MemoryStream::ThrowEndOfData() { throw EndOfDataError(); }

std::span<const std::uint8_t> MemoryStream::TakeUpTo(std::size_t n) {
    const std::size_t count = std::min(n, Remaining());
    if (count == 0) return {};
    // A view into data_, not a copy: a later write that grows the buffer can leave it dangling.
    std::span<const std::uint8_t> taken(data_.data() + position_, count);
    position_ += count;
    return taken;
}

void MemoryStream::Grow(std::size_t end) {
    if (!expandable_) throw std::logic_error("a stream over received bytes cannot grow");
    // From 64 bytes, a write ending at 65 gives 128, one ending at 200 gives 200.
    data_.resize(std::max({end, data_.size() * 2, kInitialCapacity}));
}
