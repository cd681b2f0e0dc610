#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Reads length-prefixed frames from a byte source: four bytes of payload length N, most
// significant first, then N payload bytes. Reads exactly the header and then exactly the payload,
// straight into the payload's own buffer, however the bytes are split on the way.
class FrameReader {
public:
    // The largest payload accepted; a larger (or negative) length means the stream is broken and
    // nothing is allocated for it.
    static constexpr std::int32_t kMaxPayload = 16 * 1024 * 1024;

    // Fills some of the span; returns the count, 0 at the end of the stream, negative on failure.
    using Source = std::function<std::ptrdiff_t(std::span<std::uint8_t> into)>;

    enum class Result {
        Frame,      // a whole frame was read into the payload
        Closed,     // the stream ended (before or inside a frame)
        Failed,     // the source failed
        BadLength,  // the length prefix is negative or above the limit
    };

    // maxPayload below kMaxPayload tightens the limit (inputs known to be small).
    explicit FrameReader(Source source, std::int32_t maxPayload = kMaxPayload)
        : source_(std::move(source)), maxPayload_(std::min(maxPayload, kMaxPayload)) {}

    Result Next(std::vector<std::uint8_t>& payload);
    // The length of the last prefix read (for the log of a bad one).
    std::int32_t LastLength() const { return lastLength_; }

private:
    Result Fill(std::span<std::uint8_t> into);

    Source source_;
    std::int32_t maxPayload_;
    std::int32_t lastLength_ = 0;
};
