// Random byte streams through the frame reader, in random pieces, and every frame read through
// the dispatch to decoders that read fields of each kind: no crash, no sanitizer report, no stall.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/FrameReader.h"
#include "core/net/MessageDispatch.h"
#include "core/net/ReceiveBatch.h"
#include "core/net/ReceiveQueue.h"
#include "core/wire/ByteArray.h"

namespace {

// Kept global so that the reads are not optimised away; unsigned, so that folding random values
// in cannot overflow.
std::uint64_t sink = 0;

void Varints(ByteArray& msg) {
    while (msg.BytesLeft() > 0) sink += static_cast<std::uint32_t>(msg.ReadVarint32());
}
void Texts(ByteArray& msg) {
    sink += msg.ReadString().size();
    sink += msg.ReadBytes().size();
}
void Fixed(ByteArray& msg) {
    sink += static_cast<std::uint64_t>(msg.ReadLong());
    sink += static_cast<std::uint32_t>(msg.ReadInt());
    sink += static_cast<std::uint16_t>(msg.ReadShort());
    sink += std::bit_cast<std::uint64_t>(msg.ReadDouble());
}

const CommandManager& Table() {
    static const CommandManager table = [] {
        CommandManager made;
        made.Register(Opcode(0), &Varints);
        made.Register(Opcode(1), &Texts);
        made.Register(Opcode(2), &Fixed);
        made.Register(Opcode(18202), &Fixed);
        return made;
    }();
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets the size of the pieces the stream arrives in.
    const std::size_t piece = static_cast<std::size_t>(data[0] % 16) + 1;
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    // No frame can be longer than the input, so a tighter limit only spares the fuzzer the
    // allocations of lengths the stream cannot fill; the limit itself is tested with the reader.
    const auto limit = static_cast<std::int32_t>(std::max<std::size_t>(size, 16));
    const auto source = [stream, piece](std::size_t& offset) {
        return [stream, piece, &offset](std::span<std::uint8_t> into) -> std::ptrdiff_t {
            const std::size_t n = std::min({piece, into.size(), stream.size() - offset});
            std::memcpy(into.data(), stream.data() + offset, n);
            offset += n;
            return static_cast<std::ptrdiff_t>(n);
        };
    };
    // A frame at a time, as a reference.
    std::size_t singleOffset = 0;
    FrameReader single(source(singleOffset), limit);
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<std::uint8_t> payload;
    FrameReader::Result singleEnd;
    while ((singleEnd = single.Next(payload)) == FrameReader::Result::Frame) frames.push_back(payload);

    // The socket thread's road: the frames of each read queued together.
    std::size_t batchOffset = 0;
    FrameReader batched(source(batchOffset), limit);
    ReceiveQueue queue;
    ReceiveBatch received;
    std::size_t queued = 0;
    FrameReader::Result batchEnd;
    while ((batchEnd = batched.NextFrames(received)) == FrameReader::Result::Frame) {
        if (received.Empty()) __builtin_trap();  // a frame result always brings a frame
        for (std::size_t i = 0; i < received.Count(); ++i) {
            const auto frame = received.Payload(i);
            if (queued + i >= frames.size() ||
                !std::equal(frame.begin(), frame.end(), frames[queued + i].begin(), frames[queued + i].end()))
                __builtin_trap();  // both roads cut the same frames
        }
        queued += received.Count();
        queue.Append(received);
        if (!received.Empty()) __builtin_trap();
    }
    if (queued != frames.size() || batchEnd != singleEnd) __builtin_trap();
    if (queue.Size() != frames.size()) __builtin_trap();
    if (MessageDispatch::DispatchAll(queue, Table(), {}) != frames.size()) __builtin_trap();
    if (queue.Size() != 0) __builtin_trap();  // a dispatch always drains its queue
    return 0;
}
