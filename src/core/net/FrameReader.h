#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class ReceiveBatch;

// Reads length-prefixed frames from a byte source: four bytes of payload length N, most
// significant first, then N payload bytes. It asks the source for as much as its buffer holds and
// cuts the frames out of what arrived, so a burst of small frames costs one read, however the
// bytes are split on the way. A frame larger than the buffer is read straight into its payload.
class FrameReader {
public:
    // The largest payload accepted; a larger (or negative) length means the stream is broken and
    // nothing is allocated for it.
    static constexpr std::int32_t kMaxPayload = 16 * 1024 * 1024;
    // What one read of the source may deliver at most.
    static constexpr std::size_t kBufferSize = 64 * 1024;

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

    // The next frame: from what is buffered when it holds the whole frame, else after reading on.
    // After a result other than Frame the stream is broken and the reader must not be asked again.
    Result Next(std::vector<std::uint8_t>& payload);
    // As Next, but appends to the batch every whole frame that one read brought: the first frame,
    // read as Next reads it, and every further whole frame already buffered, without reading on.
    // A bad length, an end or a failure met after the first frame is left for the next call.
    Result NextFrames(ReceiveBatch& batch);
    // The length of the last prefix read (for the log of a bad one).
    std::int32_t LastLength() const { return lastLength_; }
    // Whether Next would answer without reading the source (a whole frame or a header already in).
    bool HasBuffered() const;

private:
    Result ReadMore();
    // Gives the buffer, whose frames up to begin_ the batch lists, to the empty batch.
    void HandOver(ReceiveBatch& batch);
    // The buffered start of a frame larger than the buffer, then the rest straight from the source.
    Result ReadLargePayload(std::span<std::uint8_t> payload);

    Source source_;
    std::int32_t maxPayload_;
    std::int32_t lastLength_ = 0;
    // Received bytes not yet cut into frames are buffer_[begin_, end_).
    std::vector<std::uint8_t> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};
