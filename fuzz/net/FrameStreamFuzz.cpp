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
    std::size_t offset = 0;
    // No frame can be longer than the input, so a tighter limit only spares the fuzzer the
    // allocations of lengths the stream cannot fill; the limit itself is tested with the reader.
    FrameReader reader(
        [&](std::span<std::uint8_t> into) -> std::ptrdiff_t {
            const std::size_t n = std::min({piece, into.size(), stream.size() - offset});
            std::memcpy(into.data(), stream.data() + offset, n);
            offset += n;
            return static_cast<std::ptrdiff_t>(n);
        },
        static_cast<std::int32_t>(std::max<std::size_t>(size, 16)));
    ReceiveQueue queue;
    std::vector<std::uint8_t> payload;
    while (reader.Next(payload) == FrameReader::Result::Frame)
        queue.Push(ByteArray::Create(std::move(payload)));
    MessageDispatch::DispatchAll(queue, Table(), {});
    if (queue.Size() != 0) __builtin_trap();  // a dispatch always drains its queue
    return 0;
}
