#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Received payloads back to back in one block of bytes, oldest first: the frames one socket read
// brought, or everything queued for one dispatch round. A burst of small messages then costs no
// allocation per message, and a cleared batch keeps its storage for the next burst.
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

    std::size_t Count() const { return ends_.size(); }
    bool Empty() const { return ends_.empty(); }
    // The payload at the index, writable in place (a decoder may overwrite its message). Valid
    // until the batch is next changed.
    std::span<std::uint8_t> Payload(std::size_t index) {
        const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
        return {bytes_.data() + begin, ends_[index] - begin};
    }
    std::span<const std::uint8_t> Payload(std::size_t index) const {
        const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
        return {bytes_.data() + begin, ends_[index] - begin};
    }

    void Clear();
    void swap(ReceiveBatch& other) noexcept {
        bytes_.swap(other.bytes_);
        ends_.swap(other.ends_);
    }

private:
    std::vector<std::uint8_t> bytes_;
    // Where each payload ends in bytes_; the next one starts there.
    std::vector<std::size_t> ends_;
};
