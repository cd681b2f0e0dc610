#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class FrameReader;

// Received payloads in one block of bytes, oldest first: the frames one socket read brought, or
// everything queued for one dispatch round. A burst of small messages then costs no allocation per
// message, and a cleared batch keeps its storage for the next burst. The frames of a read may stay
// where the read put them: the reader hands its buffer over whole, length prefixes between the
// payloads, and takes the batch's storage for its next read.
class ReceiveBatch {
public:
    // Storage beyond this is given back when the batch is cleared, so that one huge frame does not
    // stay allocated for the rest of the connection.
    static constexpr std::size_t kKeptBytes = 1024 * 1024;

    void Append(std::span<const std::uint8_t> payload);
    // Room for a payload of n bytes at the end, for the caller to fill (a large frame read straight
    // in); DropLast takes it away again when filling fails.
    std::span<std::uint8_t> Extend(std::size_t n);
    void DropLast();
    // The payloads of other from the index first on, after this batch's own.
    void AppendFrom(const ReceiveBatch& other, std::size_t first = 0);

    std::size_t Count() const { return places_.size(); }
    bool Empty() const { return places_.empty(); }
    // The payload at the index, writable in place (a decoder may overwrite its message). Valid
    // until the batch is next changed.
    std::span<std::uint8_t> Payload(std::size_t index) {
        const Place& place = places_[index];
        return {bytes_.data() + place.begin, place.end - place.begin};
    }
    std::span<const std::uint8_t> Payload(std::size_t index) const {
        const Place& place = places_[index];
        return {bytes_.data() + place.begin, place.end - place.begin};
    }

    void Clear();
    void swap(ReceiveBatch& other) noexcept {
        bytes_.swap(other.bytes_);
        places_.swap(other.places_);
        std::swap(used_, other.used_);
    }

private:
    friend class FrameReader;

    // Room for n more bytes after those used.
    std::uint8_t* Reserve(std::size_t n);

    struct Place {
        std::size_t begin;
        std::size_t end;
    };
    // The storage keeps its size when cleared (a read's buffer is not filled with zeros again);
    // the payloads lie in its first used_ bytes.
    std::vector<std::uint8_t> bytes_;
    std::size_t used_ = 0;
    std::vector<Place> places_;
};
