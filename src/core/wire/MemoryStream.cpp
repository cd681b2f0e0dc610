#include "core/wire/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/wire/WireErrors.h"

void MemoryStream::SetPosition(std::int64_t position) {
    if (position < 0) throw std::invalid_argument("stream position must not be negative");
    position_ = static_cast<std::size_t>(position);
}

const std::uint8_t* MemoryStream::Take(std::size_t n) {
    if (Remaining() < n) throw EndOfDataError();
    const std::uint8_t* at = data_.data() + position_;
    position_ += n;
    return at;
}

std::span<const std::uint8_t> MemoryStream::TakeUpTo(std::size_t n) {
    const std::size_t count = std::min(n, Remaining());
    if (count == 0) return {};
    std::span<const std::uint8_t> taken(data_.data() + position_, count);
    position_ += count;
    return taken;
}

void MemoryStream::MakeRoom(std::size_t end) {
    if (end <= data_.size()) return;
    if (!expandable_) throw std::logic_error("a stream over received bytes cannot grow");
    data_.resize(end);  // a gap left by a position past the end reads as zeros
}

void MemoryStream::Write(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    if (position_ == data_.size() && expandable_) {
        data_.insert(data_.end(), bytes.begin(), bytes.end());
    } else {
        MakeRoom(position_ + bytes.size());
        std::memcpy(data_.data() + position_, bytes.data(), bytes.size());
    }
    position_ += bytes.size();
}

void MemoryStream::WriteByte(std::uint8_t value) {
    if (position_ == data_.size() && expandable_) {
        data_.push_back(value);
    } else {
        MakeRoom(position_ + 1);
        data_[position_] = value;
    }
    ++position_;
}
