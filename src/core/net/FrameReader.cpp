/*
 * Cuts length-prefixed frames out of one receive buffer, where begin_ and end_ bound the bytes not
 * yet consumed. Next copies a single payload out, while NextFrames gathers the whole frames
 * already buffered and gives an empty batch the buffer itself. Both turn to ReadMore when no whole
 * frame is there, and to ReadLargePayload when the frame cannot fit the buffer.
 */
#include "core/net/FrameReader.h"

#include <cstring>

#include "core/net/ReceiveBatch.h"

namespace {

// The big-endian length before every payload, read where it lies.
std::int32_t LengthAt(const std::uint8_t* at) {
    // The bytes 00 00 01 02 give 258. A first byte of 0x80 or above gives a negative number, which
    // the callers treat as a bad length.
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(at[0]) << 24 | static_cast<std::uint32_t>(at[1]) << 16 |
        static_cast<std::uint32_t>(at[2]) << 8 | static_cast<std::uint32_t>(at[3]));
}

}  // namespace

bool FrameReader::HasBuffered() const {
    const std::size_t have = end_ - begin_;
    if (have < 4) return false;
    const std::int32_t length = LengthAt(buffer_.data() + begin_);
    // A bad length counts as buffered because Next reports it without reading. A length of 10
    // needs 14 bytes here; 13 give false.
    return length < 0 || length > maxPayload_ || have >= 4 + static_cast<std::size_t>(length);
}

FrameReader::Result FrameReader::ReadMore() {
    if (buffer_.size() < kBufferSize) buffer_.resize(kBufferSize);
    // What is left is at most one unfinished frame: move it to the front to make room.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // The span has room: callers come here only while the pending frame fits the buffer and is
    // incomplete, so end_ is below kBufferSize. An empty span could bring back 0, which would pass
    // for the end of the stream.
    const std::ptrdiff_t got = source_(std::span(buffer_.data(), kBufferSize).subspan(end_));
    if (got == 0) return Result::Closed;
    if (got < 0) return Result::Failed;
    end_ += static_cast<std::size_t>(got);
    // Frame means only that bytes arrived; the caller loops to see whether they complete a frame.
    return Result::Frame;
}

void FrameReader::HandOver(ReceiveBatch& batch) {
    // The batch takes the buffer with its payloads where they lie; the unfinished frame after them
    // moves to the front of the batch's old storage, which becomes the buffer.
    batch.bytes_.swap(buffer_);
    // After the swap begin_ still indexes the storage now held by the batch: the bytes before it
    // belong to the listed frames, those after it to the unfinished one.
    batch.used_ = begin_;
    if (buffer_.size() < kBufferSize) buffer_.resize(kBufferSize);
    const std::size_t rest = end_ - begin_;
    if (rest > 0) std::memcpy(buffer_.data(), batch.bytes_.data() + begin_, rest);
    begin_ = 0;
    end_ = rest;
}

FrameReader::Result FrameReader::ReadLargePayload(std::span<std::uint8_t> payload) {
    const std::size_t length = payload.size();
    // Callers have seen the four header bytes but not the whole frame, so this cannot wrap below
    // zero and the copy stays within the payload.
    const std::size_t buffered = end_ - begin_ - 4;
    std::memcpy(payload.data(), buffer_.data() + begin_ + 4, buffered);
    begin_ = end_ = 0;
    std::size_t have = buffered;
    while (have < length) {
        const std::ptrdiff_t got = source_(payload.subspan(have));
        if (got == 0) return Result::Closed;
        if (got < 0) return Result::Failed;
        have += static_cast<std::size_t>(got);
    }
    return Result::Frame;
}

FrameReader::Result FrameReader::Next(std::vector<std::uint8_t>& payload) {
    for (;;) {
        const std::size_t have = end_ - begin_;
        if (have >= 4) {
            lastLength_ = LengthAt(buffer_.data() + begin_);
            if (lastLength_ < 0 || lastLength_ > maxPayload_) return Result::BadLength;
            const std::size_t whole = 4 + static_cast<std::size_t>(lastLength_);
            if (have >= whole) {
                const auto* start = buffer_.data() + begin_ + 4;
                payload.assign(start, start + lastLength_);
                begin_ += whole;
                if (begin_ == end_) begin_ = end_ = 0;
                return Result::Frame;
            }
            // A length of 65532 makes 65536 bytes with its prefix and still fits the buffer; 65533
            // takes the direct path.
            if (whole > kBufferSize) {
                payload.resize(static_cast<std::size_t>(lastLength_));
                return ReadLargePayload(payload);
            }
        }
        if (const Result result = ReadMore(); result != Result::Frame) return result;
    }
}

FrameReader::Result FrameReader::NextFrames(ReceiveBatch& batch) {
    // Into an empty batch the frames are not copied: the batch takes the buffer they lie in.
    const bool inPlace = batch.Empty();
    bool appended = false;
    const auto done = [&] {
        if (inPlace) HandOver(batch);
        return Result::Frame;
    };
    for (;;) {
        const std::size_t have = end_ - begin_;
        if (have >= 4) {
            const std::int32_t length = LengthAt(buffer_.data() + begin_);
            if (length < 0 || length > maxPayload_) {
                // The good frames go out first. begin_ stays on the bad prefix, so the next call
                // meets it at once and reports it.
                if (appended) return done();
                lastLength_ = length;
                return Result::BadLength;
            }
            lastLength_ = length;
            const std::size_t whole = 4 + static_cast<std::size_t>(length);
            if (have >= whole) {
                if (inPlace)
                    batch.places_.push_back(ReceiveBatch::Place{begin_ + 4, begin_ + whole});
                else
                    batch.Append(std::span(buffer_).subspan(begin_ + 4, static_cast<std::size_t>(length)));
                appended = true;
                begin_ += whole;
                continue;
            }
            if (appended) return done();
            if (whole > kBufferSize) {
                const Result result = ReadLargePayload(batch.Extend(static_cast<std::size_t>(length)));
                // A partly filled payload must not stay in the batch as if it were a message.
                if (result != Result::Frame) batch.DropLast();
                return result;
            }
        } else if (appended) {
            return done();
        }
        // Reached only while nothing is appended, so the move inside ReadMore cannot shift bytes
        // that a listed place refers to.
        if (const Result result = ReadMore(); result != Result::Frame) return result;
    }
}
