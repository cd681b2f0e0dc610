#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// An in-memory byte stream with one position shared by reading and writing. A stream made empty
// grows as it is written; a stream made over existing bytes keeps them without copying and keeps
// their size (writes may overwrite them but not extend them).
class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)), expandable_(false) {}

    std::int64_t Length() const { return static_cast<std::int64_t>(data_.size()); }
    std::int64_t Position() const { return static_cast<std::int64_t>(position_); }
    // Any place from 0 on, also past the end; a negative place fails with std::invalid_argument.
    void SetPosition(std::int64_t position);
    bool Expandable() const { return expandable_; }
    // Bytes from the position to the end (0 when the position is past the end).
    std::size_t Remaining() const { return position_ < data_.size() ? data_.size() - position_ : 0; }

    // The next n bytes, advancing past them; fails with EndOfDataError when fewer remain, and then
    // does not move.
    const std::uint8_t* Take(std::size_t n);
    // Up to n bytes, advancing past those returned.
    std::span<const std::uint8_t> TakeUpTo(std::size_t n);

    // Writes at the position and advances. A stream that cannot grow fails with std::logic_error
    // when the write would pass its end.
    void Write(std::span<const std::uint8_t> bytes);
    void WriteByte(std::uint8_t value);

    std::span<const std::uint8_t> Bytes() const { return data_; }
    std::vector<std::uint8_t> ToArray() const { return data_; }

private:
    void MakeRoom(std::size_t end);

    std::vector<std::uint8_t> data_;
    std::size_t position_ = 0;
    bool expandable_ = true;
};
