/*
 * Feeds the frame reader scripted byte streams and checks the payloads it cuts out from behind
 * their four-byte big-endian lengths. Pieces turns a stream into a source that deals it out in
 * chosen chunk sizes, so a test decides where deliveries split a frame and can count the calls.
 * The single-frame tests pass one payload vector to Next; the batch tests let NextFrames append to
 * a ReceiveBatch and compare through Payloads. The last test puts a ReceiveQueue between the batch
 * and a consumer, with all of it running on the test's own thread.
 */
#include "core/net/FrameReader.h"
#include "core/net/ReceiveBatch.h"
#include "core/net/ReceiveQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A source that hands the stream over in the given piece sizes (the last one repeating).
FrameReader::Source Pieces(const Bytes& stream, std::vector<std::size_t> sizes,
                           std::size_t* calls = nullptr) {
    // The lambda is not mutable, so its captured values are const. Position and piece index live
    // behind shared pointers so that they can advance, and copies of one source share them.
    auto offset = std::make_shared<std::size_t>(0);
    auto index = std::make_shared<std::size_t>(0);
    return [stream, sizes, offset, index, calls](std::span<std::uint8_t> into) -> std::ptrdiff_t {
        // Counted before the end check, so a call that only reports the end counts too.
        if (calls) ++*calls;
        if (*offset >= stream.size()) return 0;
        // Sizes must hold at least one entry. With {5} and a 15-byte stream, three calls deliver 5
        // bytes each and the fourth returns 0.
        const std::size_t piece = sizes[std::min(*index, sizes.size() - 1)];
        ++*index;
        // The piece size is a ceiling: a smaller destination or a short rest of the stream cuts
        // the delivery down. The index has moved on by then, so the missing part of a piece is not
        // made up.
        const std::size_t n = std::min({piece, into.size(), stream.size() - *offset});
        std::memcpy(into.data(), stream.data() + *offset, n);
        *offset += n;
        return static_cast<std::ptrdiff_t>(n);
    };
}

TEST(FrameReader, ReassemblesAFrameHoweverItIsSplit) {
    const Bytes stream = {0x00, 0x00, 0x00, 0x06, 0x88, 0x13, 0xFF, 0xFF, 0xFF, 0xFF};
    // {3, 1, 6} cuts inside the length and {4, 1, 4, 1} cuts right behind it and then twice inside
    // the payload. The length 6 counts the payload alone, which makes 10 bytes in all.
    const std::vector<std::vector<std::size_t>> splits = {
        {10}, {1}, {2, 2, 2, 2, 2}, {3, 1, 6}, {4, 1, 4, 1}};
    for (const auto& split : splits) {
        FrameReader reader(Pieces(stream, split));
        Bytes payload;
        ASSERT_EQ(reader.Next(payload), FrameReader::Result::Frame) << split.size();
        EXPECT_EQ(payload, (Bytes{0x88, 0x13, 0xFF, 0xFF, 0xFF, 0xFF}));
        EXPECT_EQ(reader.Next(payload), FrameReader::Result::Closed);
    }
}

TEST(FrameReader, ReadsFramesBackToBackAndAnEmptyOne) {
    // Frames of 2, 0 and 1 payload bytes. Deliveries of 5 stop one byte short of the first frame's
    // end; the second brings that byte together with the whole empty frame.
    const Bytes stream = {0, 0, 0, 2, 0x1D, 0x47, 0, 0, 0, 0, 0, 0, 0, 1, 0x07};
    FrameReader reader(Pieces(stream, {5}));
    Bytes payload;
    ASSERT_EQ(reader.Next(payload), FrameReader::Result::Frame);
    EXPECT_EQ(payload, (Bytes{0x1D, 0x47}));
    ASSERT_EQ(reader.Next(payload), FrameReader::Result::Frame);
    // An empty frame is a Frame result like the others, and Next must clear the two bytes the
    // vector still holds from the call before.
    EXPECT_TRUE(payload.empty());
    ASSERT_EQ(reader.Next(payload), FrameReader::Result::Frame);
    EXPECT_EQ(payload, Bytes{0x07});
}

TEST(FrameReader, RefusesLengthsThatAreNegativeOrTooLargeWithoutReadingOn) {
    struct Case {
        Bytes header;
        std::int32_t length;
    };
    // The four bytes are read as a signed 32-bit value, so a set top bit gives a negative length.
    // 0x01000001 is 16777217, one more than the limit.
    const Case cases[] = {
        {{0x80, 0x00, 0x00, 0x00}, INT32_MIN},
        {{0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {{0x01, 0x00, 0x00, 0x01}, FrameReader::kMaxPayload + 1},
        {{0x7F, 0xFF, 0xFF, 0xFF}, INT32_MAX},
    };
    for (const Case& c : cases) {
        std::size_t calls = 0;
        Bytes stream = c.header;
        // The filler gives a reader that carried on something to read, which the call count would
        // then show.
        stream.resize(stream.size() + 64, 0xAB);
        FrameReader reader(Pieces(stream, {4}, &calls));
        Bytes payload = {1, 2, 3};
        EXPECT_EQ(reader.Next(payload), FrameReader::Result::BadLength);
        EXPECT_EQ(reader.LastLength(), c.length);
        EXPECT_EQ(calls, 1u) << "nothing is read past the header";
        EXPECT_EQ(payload, (Bytes{1, 2, 3})) << "nothing is allocated for it";
    }
}

TEST(FrameReader, ReportsAStreamEndingInsideAFrameAndAFailingSource) {
    // The header announces 4 bytes and 2 follow. An end inside a payload or a header gives the
    // same Closed as an end between frames; a negative return from the source gives Failed.
    FrameReader cut(Pieces({0, 0, 0, 4, 1, 2}, {6}));
    Bytes payload;
    EXPECT_EQ(cut.Next(payload), FrameReader::Result::Closed);
    FrameReader cutHeader(Pieces({0, 0}, {6}));
    EXPECT_EQ(cutHeader.Next(payload), FrameReader::Result::Closed);
    FrameReader failing([](std::span<std::uint8_t>) -> std::ptrdiff_t { return -1; });
    EXPECT_EQ(failing.Next(payload), FrameReader::Result::Failed);
}

}  // namespace

namespace {

TEST(FrameReader, ATighterLimitRefusesLongerFramesOnly) {
    // The limit is inclusive: with 4 as the second constructor argument, the 4-byte frame passes
    // and the 5-byte one is refused, its length still readable through LastLength.
    const Bytes stream = {0, 0, 0, 4, 1, 2, 3, 4, 0, 0, 0, 5, 1, 2, 3, 4, 5};
    FrameReader reader(Pieces(stream, {3}), 4);
    Bytes payload;
    EXPECT_EQ(reader.Next(payload), FrameReader::Result::Frame);
    EXPECT_EQ(reader.Next(payload), FrameReader::Result::BadLength);
    EXPECT_EQ(reader.LastLength(), 5);
}

}  // namespace

namespace {

TEST(FrameReader, ABurstOfFramesCostsOneReadAndALargeFrameComesWhole) {
    // Three frames in one delivery: cut from one read.
    const Bytes burst = {0, 0, 0, 2, 0x1D, 0x47, 0, 0, 0, 1, 0x07, 0, 0, 0, 0};
    std::size_t calls = 0;
    FrameReader reader(Pieces(burst, {burst.size()}, &calls));
    Bytes payload;
    ASSERT_EQ(reader.Next(payload), FrameReader::Result::Frame);
    EXPECT_EQ(payload, (Bytes{0x1D, 0x47}));
    // The first frame takes 6 of the 15 bytes; the other 9 wait in the reader, so the next two
    // calls need no source call.
    EXPECT_TRUE(reader.HasBuffered());
    ASSERT_EQ(reader.Next(payload), FrameReader::Result::Frame);
    EXPECT_EQ(payload, Bytes{0x07});
    ASSERT_EQ(reader.Next(payload), FrameReader::Result::Frame);
    EXPECT_TRUE(payload.empty());
    EXPECT_EQ(calls, 1u);
    EXPECT_FALSE(reader.HasBuffered());

    // A frame larger than the buffer, behind a small one, in odd pieces.
    const std::size_t large = FrameReader::kBufferSize * 3 + 5;
    Bytes stream = {0, 0, 0, 1, 0x42};
    const auto n = static_cast<std::uint32_t>(large);
    stream.insert(stream.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                                 static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
    // Multiplying by 7 runs through all 256 byte values before repeating, so bytes that were
    // shifted or swapped within such a run show up.
    for (std::size_t i = 0; i < large; ++i) stream.push_back(static_cast<std::uint8_t>(i * 7));
    // The small frame behind the large one is read correctly only if the reader stops exactly at
    // the large one's end.
    stream.insert(stream.end(), {0, 0, 0, 1, 0x43});
    FrameReader big(Pieces(stream, {1000, 70001, 3}));
    ASSERT_EQ(big.Next(payload), FrameReader::Result::Frame);
    EXPECT_EQ(payload, Bytes{0x42});
    ASSERT_EQ(big.Next(payload), FrameReader::Result::Frame);
    ASSERT_EQ(payload.size(), large);
    bool same = true;
    // One flag for the whole comparison keeps a mismatch to a single failure instead of one per
    // byte.
    for (std::size_t i = 0; i < large; ++i) same = same && payload[i] == static_cast<std::uint8_t>(i * 7);
    EXPECT_TRUE(same);
    ASSERT_EQ(big.Next(payload), FrameReader::Result::Frame);
    EXPECT_EQ(payload, Bytes{0x43});
    EXPECT_EQ(big.Next(payload), FrameReader::Result::Closed);
}

}  // namespace

namespace {

// Copies the payloads out, so the result stays valid when the batch is filled again.
std::vector<Bytes> Payloads(const ReceiveBatch& batch) {
    std::vector<Bytes> payloads;
    for (std::size_t i = 0; i < batch.Count(); ++i)
        payloads.emplace_back(batch.Payload(i).begin(), batch.Payload(i).end());
    return payloads;
}

TEST(FrameReaderBatch, TakesEveryWholeFrameOfOneReadAndLeavesTheRestForTheNext) {
    // Two whole frames and the start of a third in the first read; the third ends in the second.
    const Bytes stream = {0, 0, 0, 2, 0x1D, 0x47, 0, 0, 0, 0, 0, 0, 0, 3, 0x07, 0x08, 0x09};
    std::size_t calls = 0;
    // The first 15 bytes are a 6-byte frame, a 4-byte empty one, and the third's header with one
    // byte of its payload. The last 2 bytes complete it.
    FrameReader reader(Pieces(stream, {15, 2}, &calls));
    ReceiveBatch batch;
    ASSERT_EQ(reader.NextFrames(batch), FrameReader::Result::Frame);
    EXPECT_EQ(Payloads(batch), (std::vector<Bytes>{{0x1D, 0x47}, {}}));
    EXPECT_EQ(calls, 1u) << "no read for the unfinished frame";
    ASSERT_EQ(reader.NextFrames(batch), FrameReader::Result::Frame);
    // NextFrames appends and does not clear the batch, so the two earlier frames are still in
    // front. The Closed that follows leaves all three in place.
    EXPECT_EQ(Payloads(batch), (std::vector<Bytes>{{0x1D, 0x47}, {}, {0x07, 0x08, 0x09}}));
    EXPECT_EQ(reader.NextFrames(batch), FrameReader::Result::Closed);
    EXPECT_EQ(batch.Count(), 3u);
}

TEST(FrameReaderBatch, ABadLengthOrEndAfterWholeFramesComesWithTheNextCall) {
    // The bad length lies in the same delivery as the good frame. The call that finds both returns
    // Frame, and the error is kept for the next call, which adds nothing to the batch.
    const Bytes stream = {0, 0, 0, 1, 0x42, 0xFF, 0xFF, 0xFF, 0xFF};
    FrameReader reader(Pieces(stream, {stream.size()}));
    ReceiveBatch batch;
    ASSERT_EQ(reader.NextFrames(batch), FrameReader::Result::Frame);
    EXPECT_EQ(Payloads(batch), std::vector<Bytes>{{0x42}});
    EXPECT_EQ(reader.NextFrames(batch), FrameReader::Result::BadLength);
    EXPECT_EQ(reader.LastLength(), -1);
    EXPECT_EQ(batch.Count(), 1u);
}

TEST(FrameReaderBatch, ALargeFrameIsReadStraightInAndACutOneLeavesNothing) {
    const std::size_t large = FrameReader::kBufferSize * 2 + 3;
    const auto n = static_cast<std::uint32_t>(large);
    Bytes stream = {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                    static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
    for (std::size_t i = 0; i < large; ++i) stream.push_back(static_cast<std::uint8_t>(i * 5));
    FrameReader whole(Pieces(stream, {1000, 65536}));
    ReceiveBatch batch;
    ASSERT_EQ(whole.NextFrames(batch), FrameReader::Result::Frame);
    ASSERT_EQ(batch.Count(), 1u);
    // The stream starts with the 4-byte length, so the payload is compared from the fifth byte on.
    EXPECT_TRUE(
        std::equal(batch.Payload(0).begin(), batch.Payload(0).end(), stream.begin() + 4, stream.end()));

    // With the last byte missing, the frame never completes, and the part that did arrive must not
    // appear in the batch.
    FrameReader cut(Pieces(Bytes(stream.begin(), stream.end() - 1), {65536}));
    ReceiveBatch none;
    EXPECT_EQ(cut.NextFrames(none), FrameReader::Result::Closed);
    EXPECT_TRUE(none.Empty());
}

// The frames of a read are handed over in the buffer they were read into; the reader then reads on
// into other storage. Nothing taken over may change under a later read, whether it waits in the
// batch, in the queue or in the main thread's round, and whatever the reads cut.
TEST(FrameReaderBatch, FramesHandedOverStayIntactWhileTheReaderReadsOn) {
    Bytes stream;
    std::vector<Bytes> expected;
    for (int i = 0; i < 600; ++i) {
        // Lengths run from 0 to at most 1200 and do not repeat within the 600 frames, so a lost or
        // swapped frame changes the result.
        Bytes payload(static_cast<std::size_t>(i * 37 % 1201));
        for (std::size_t j = 0; j < payload.size(); ++j) payload[j] = static_cast<std::uint8_t>(i + j * 3);
        const auto n = static_cast<std::uint32_t>(payload.size());
        stream.insert(stream.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                                     static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
        stream.insert(stream.end(), payload.begin(), payload.end());
        expected.push_back(std::move(payload));
    }
    // 65536 brings many frames per delivery, the mixed sizes cut at odd places, and 3 is less than
    // a header.
    const std::vector<std::vector<std::size_t>> splits = {{65536}, {1000, 7, 4093}, {3}};
    for (const auto& split : splits) {
        FrameReader reader(Pieces(stream, split));
        ReceiveQueue queue;
        ReceiveBatch batch;
        ReceiveBatch round;
        std::vector<Bytes> got;
        const auto take = [&] {
            // Each round is copied out before TakeAll reuses it, and the loop ends when the queue
            // has nothing more to give.
            while (queue.TakeAll(round)) {
                const std::vector<Bytes> taken = Payloads(round);
                got.insert(got.end(), taken.begin(), taken.end());
            }
        };
        int reads = 0;
        while (reader.NextFrames(batch) == FrameReader::Result::Frame) {
            ++reads;
            // Some reads wait in the batch, so that the next is appended after them; the main
            // thread takes what is queued only now and then, so that reads pile up in the queue.
            if (reads % 3 != 0) queue.Append(batch);
            // Read 3 stays in the batch and is queued together with read 4, and the take at read 5
            // collects everything so far. At read 15 the queue is emptied while the batch still
            // holds that read.
            if (reads % 5 == 0) take();
        }
        // Queues what is left when the last read was one of those kept back. After the other reads
        // the batch is already empty, or frames would turn up twice.
        queue.Append(batch);
        take();
        EXPECT_EQ(got.size(), expected.size()) << split.size();
        EXPECT_TRUE(got == expected) << split.size();
    }
}

}  // namespace
