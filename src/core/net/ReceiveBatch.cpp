#include "core/net/ReceiveBatch.h"

void ReceiveBatch::Append(std::span<const std::uint8_t> payload) {
    bytes_.insert(bytes_.end(), payload.begin(), payload.end());
    ends_.push_back(bytes_.size());
}

std::span<std::uint8_t> ReceiveBatch::Extend(std::size_t n) {
    const std::size_t begin = bytes_.size();
    bytes_.resize(begin + n);
    ends_.push_back(begin + n);
    return {bytes_.data() + begin, n};
}

void ReceiveBatch::DropLast() {
    if (ends_.empty()) return;
    ends_.pop_back();
    bytes_.resize(ends_.empty() ? 0 : ends_.back());
}

void ReceiveBatch::AppendFrom(const ReceiveBatch& other, std::size_t first) {
    if (first >= other.Count()) return;
    const std::size_t from = first == 0 ? 0 : other.ends_[first - 1];
    const std::size_t shift = bytes_.size() - from;
    bytes_.insert(bytes_.end(), other.bytes_.begin() + static_cast<std::ptrdiff_t>(from), other.bytes_.end());
    for (std::size_t i = first; i < other.Count(); ++i) ends_.push_back(other.ends_[i] + shift);
}

void ReceiveBatch::Clear() {
    if (bytes_.capacity() > kKeptBytes) {
        std::vector<std::uint8_t>().swap(bytes_);
        std::vector<std::size_t>().swap(ends_);
        return;
    }
    bytes_.clear();
    ends_.clear();
}
