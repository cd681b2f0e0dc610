#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// An in-memory byte stream with one position shared by reading and writing. A stream made empty
// grows as it is written; a stream made over existing bytes keeps them without copying and keeps
// their size (writes may overwrite them but not extend them).
class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes)
        : data_(std::move(bytes)), length_(data_.size()), expandable_(false) {}

    std::int64_t Length() const { return static_cast<std::int64_t>(length_); }
    std::int64_t Position() const { return static_cast<std::int64_t>(position_); }
    // Any place from 0 on, also past the end; a negative place fails with std::invalid_argument.
    void SetPosition(std::int64_t position);
    bool Expandable() const { return expandable_; }
    // Bytes from the position to the end (0 when the position is past the end).
    std::size_t Remaining() const { return position_ < length_ ? length_ - position_ : 0; }

    // The next n bytes, advancing past them; fails with EndOfDataError when fewer remain, and then
    // does not move.
    const std::uint8_t* Take(std::size_t n) {
        if (position_ > length_ || length_ - position_ < n) [[unlikely]]
            ThrowEndOfData();
        const std::uint8_t* at = data_.data() + position_;
        position_ += n;
        return at;
    }
    // Up to n bytes, advancing past those returned.
    std::span<const std::uint8_t> TakeUpTo(std::size_t n);

    // Writes at the position and advances; a gap left by a position past the end reads as zeros.
    // A stream that cannot grow fails with std::logic_error when the write would pass its end.
    void Write(std::span<const std::uint8_t> bytes) {
        if (bytes.empty()) return;
        const std::size_t end = position_ + bytes.size();
        if (end > data_.size()) Grow(end);
        std::memcpy(data_.data() + position_, bytes.data(), bytes.size());
        position_ = end;
        if (end > length_) length_ = end;
    }
    void WriteByte(std::uint8_t value) { Write(std::span<const std::uint8_t>(&value, 1)); }

    std::span<const std::uint8_t> Bytes() const { return {data_.data(), length_}; }
    std::vector<std::uint8_t> ToArray() const {
        return {data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(length_)};
    }

private:
    static constexpr std::size_t kInitialCapacity = 64;

    [[noreturn]] static void ThrowEndOfData();
    void Grow(std::size_t end);

    // Written bytes, then zeros up to the capacity: the stream never shrinks, so everything past
    // length_ has never been written.
    std::vector<std::uint8_t> data_;
    std::size_t length_ = 0;
    std::size_t position_ = 0;
    bool expandable_ = true;
};
