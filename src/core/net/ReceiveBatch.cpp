/*
 * Stores payloads in one growable byte block and records each as a pair of offsets, which stay
 * right when the block moves. Bytes beyond used_ are spare room.
 */
#include "core/net/ReceiveBatch.h"

#include <cstring>

std::uint8_t* ReceiveBatch::Reserve(std::size_t n) {
    // Growth may move the block and invalidate spans handed out earlier. With 10 of 16 bytes used,
    // n = 6 fits.
    if (bytes_.size() - used_ < n) bytes_.resize(used_ + n);
    return bytes_.data() + used_;
}

void ReceiveBatch::Append(std::span<const std::uint8_t> payload) {
    if (!payload.empty()) std::memcpy(Reserve(payload.size()), payload.data(), payload.size());
    places_.push_back(Place{used_, used_ + payload.size()});
    used_ += payload.size();
}

std::span<std::uint8_t> ReceiveBatch::Extend(std::size_t n) {
    std::uint8_t* at = Reserve(n);
    places_.push_back(Place{used_, used_ + n});
    used_ += n;
    return {at, n};
}

void ReceiveBatch::DropLast() {
    if (places_.empty()) return;
    used_ = places_.back().begin;
    places_.pop_back();
}

void ReceiveBatch::AppendFrom(const ReceiveBatch& other, std::size_t first) {
    if (first >= other.Count()) return;
    // One copy of the stretch from the first payload on; what lies between payloads comes along.
    const std::size_t from = other.places_[first].begin;
    const std::size_t n = other.used_ - from;
    if (n > 0) std::memcpy(Reserve(n), other.bytes_.data() + from, n);
    // Unsigned wrap is harmless here: with used_ 10 and from 30, adding shift to begin 30 gives
    // 10.
    const std::size_t shift = used_ - from;
    for (std::size_t i = first; i < other.Count(); ++i)
        places_.push_back(Place{other.places_[i].begin + shift, other.places_[i].end + shift});
    used_ += n;
}

void ReceiveBatch::Clear() {
    // Swapping with fresh vectors frees the memory, which clear() would keep.
    if (bytes_.capacity() > kKeptBytes) {
        std::vector<std::uint8_t>().swap(bytes_);
        std::vector<Place>().swap(places_);
        used_ = 0;
        return;
    }
    used_ = 0;
    places_.clear();
}
