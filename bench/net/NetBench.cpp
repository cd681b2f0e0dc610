// The two hot paths of the network road, each beside the raw cost of reading the same bytes:
// dispatching a burst of queued messages in one frame (against reading them in place), and
// reassembling frames from fragments; the ratios are printed at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/net/CommandManager.h"
#include "core/net/FrameReader.h"
#include "core/net/MessageDispatch.h"
#include "core/net/ReceiveBatch.h"
#include "core/net/ReceiveQueue.h"
#include "core/wire/ByteArray.h"
#include "host/net/NetAddress.h"
#include "host/net/TcpListener.h"
#include "host/net/TcpSocket.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kBurst = 5000;
std::int64_t sink = 0;

// A decoder of the usual shape: a few varints and an int.
void Decode(ByteArray& msg) {
    sink += msg.ReadVarint32();
    sink += msg.ReadVarint32();
    sink += msg.ReadInt();
}

Bytes Payload(int i) {
    ByteArray msg(5000);
    msg.WriteRawVarint32(static_cast<std::uint32_t>(i)).WriteRawVarint32(300).WriteInt(i);
    return msg.ToArray();
}

std::vector<Bytes> BurstPayloads() {
    std::vector<Bytes> payloads;
    for (int i = 0; i < kBurst; ++i) payloads.push_back(Payload(i));
    return payloads;
}

// The 5,000 payloads as the server sends them: each behind its length prefix.
Bytes FramedBurst(const std::vector<Bytes>& payloads) {
    Bytes stream;
    for (const Bytes& payload : payloads) {
        const auto n = static_cast<std::uint32_t>(payload.size());
        stream.insert(stream.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                                     static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
        stream.insert(stream.end(), payload.begin(), payload.end());
    }
    return stream;
}

// The framed burst handed over as a socket hands it over, as much as the reader asks for, then
// from the start again: a read never reaches into the next round.
struct BurstSource {
    const Bytes* stream;
    std::size_t offset = 0;
    std::ptrdiff_t operator()(std::span<std::uint8_t> into) {
        if (offset == stream->size()) offset = 0;
        const std::size_t n = std::min(into.size(), stream->size() - offset);
        std::memcpy(into.data(), stream->data() + offset, n);
        offset += n;
        return static_cast<std::ptrdiff_t>(n);
    }
};

// A burst of 5,000 received messages along the client's own road: the socket thread's reads cut
// into frames and queued a read at a time, then one frame's dispatch through the decoder table,
// with the hooks the network manager gives it. Only the socket's copy into the reader is a
// memcpy here, and both halves run on one thread.
void BM_DispatchBurst(benchmark::State& state) {
    const std::vector<Bytes> payloads = BurstPayloads();
    const Bytes stream = FramedBurst(payloads);
    CommandManager table;
    table.Register(Opcode(5000), &Decode);
    for (int id = 1001; id < 1700; ++id)
        if (id != 5000) table.Register(Opcode(id), &Decode);
    ReceiveQueue queue;
    BurstSource source{&stream};
    FrameReader reader(std::ref(source));
    ReceiveBatch received;
    double respondedAt = 0;
    bool aborted = false;
    MessageDispatch::Hooks hooks;
    hooks.decoded = [&respondedAt] { respondedAt += 1; };
    hooks.keepGoing = [&aborted] { return !aborted; };
    for (auto _ : state) {
        std::size_t queued = 0;
        while (queued < payloads.size()) {
            if (reader.NextFrames(received) != FrameReader::Result::Frame) {
                state.SkipWithError("the stream broke");
                return;
            }
            queued += received.Count();
            queue.Append(received);
        }
        benchmark::DoNotOptimize(MessageDispatch::DispatchAll(queue, table, hooks));
    }
    benchmark::DoNotOptimize(respondedAt);
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_DispatchBurst);

// The same messages read straight from where they lie: no queue, no lock, no table, and, as on the
// client's road, no copy of a payload and no allocation.
void BM_DispatchBurstInPlaceRead(benchmark::State& state) {
    std::vector<Bytes> payloads = BurstPayloads();
    for (auto _ : state) {
        for (Bytes& payload : payloads) {
            ByteArray msg = ByteArray::Borrow(payload);
            benchmark::DoNotOptimize(msg.ReadShort());
            Decode(msg);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_DispatchBurstInPlaceRead);

// A stream of frames handed over in pieces of the given size.
Bytes Stream(int frames, std::size_t payloadSize) {
    Bytes stream;
    for (int i = 0; i < frames; ++i) {
        const auto n = static_cast<std::uint32_t>(payloadSize);
        stream.insert(stream.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                                     static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
        stream.insert(stream.end(), payloadSize, static_cast<std::uint8_t>(i));
    }
    return stream;
}

struct PieceSource {
    const Bytes* stream;
    std::size_t piece;
    std::size_t offset = 0;
    std::ptrdiff_t operator()(std::span<std::uint8_t> into) {
        const std::size_t n = std::min({piece, into.size(), stream->size() - offset});
        std::memcpy(into.data(), stream->data() + offset, n);
        offset += n;
        return static_cast<std::ptrdiff_t>(n);
    }
};

void BM_FrameReassembly(benchmark::State& state) {
    const Bytes stream = Stream(1000, 96);
    const auto piece = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        PieceSource source{&stream, piece};
        FrameReader reader(std::ref(source));
        Bytes payload;
        int frames = 0;
        while (reader.Next(payload) == FrameReader::Result::Frame) ++frames;
        benchmark::DoNotOptimize(frames);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_FrameReassembly)->Arg(7)->Arg(64)->Arg(1460);

// The same bytes copied out in the same pieces, without framing.
void BM_FrameReassemblyRawRead(benchmark::State& state) {
    const Bytes stream = Stream(1000, 96);
    const auto piece = static_cast<std::size_t>(state.range(0));
    Bytes into(stream.size());
    for (auto _ : state) {
        PieceSource source{&stream, piece};
        std::size_t have = 0;
        while (have < stream.size()) have += static_cast<std::size_t>(source(std::span(into).subspan(have)));
        benchmark::DoNotOptimize(into.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_FrameReassemblyRawRead)->Arg(7)->Arg(64)->Arg(1460);

// A connected pair over the loopback, with a writer thread that sends the whole stream each time
// it is asked: the reader's side is what is measured.
struct SocketPair {
    host::TcpListener listener;
    std::shared_ptr<host::TcpSocket> client = std::make_shared<host::TcpSocket>();
    std::unique_ptr<host::TcpSocket> server;
    std::counting_semaphore<> go{0};
    bool stop = false;
    std::thread writer;

    explicit SocketPair(const Bytes& stream) {
        std::string error;
        listener.Listen("127.0.0.1", 0, error);
        const auto addresses = host::ResolveHost("127.0.0.1", listener.Port(), error);
        client->Connect(addresses.at(0), std::chrono::seconds(5), error);
        server = listener.Accept(error);
        writer = std::thread([this, &stream] {
            for (;;) {
                go.acquire();
                if (stop) return;
                server->SendAll(stream, std::chrono::seconds(30));
            }
        });
    }
    ~SocketPair() {
        stop = true;
        go.release();
        writer.join();
    }
};

// 1,000 frames over a real socket pair, read as the socket thread reads them.
void BM_FramesOverSocketPair(benchmark::State& state) {
    const Bytes stream = Stream(1000, 96);
    SocketPair pair(stream);
    FrameReader reader([&pair](std::span<std::uint8_t> into) {
        std::string error;
        return pair.client->Receive(into, error);
    });
    Bytes payload;
    for (auto _ : state) {
        pair.go.release();
        int frames = 0;
        while (frames < 1000 && reader.Next(payload) == FrameReader::Result::Frame) ++frames;
        benchmark::DoNotOptimize(frames);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_FramesOverSocketPair);

// The same bytes over the same kind of pair, read into one buffer without framing.
void BM_FramesOverSocketPairRawRead(benchmark::State& state) {
    const Bytes stream = Stream(1000, 96);
    SocketPair pair(stream);
    Bytes into(FrameReader::kBufferSize);
    for (auto _ : state) {
        pair.go.release();
        std::size_t have = 0;
        std::string error;
        while (have < stream.size()) {
            const std::ptrdiff_t got = pair.client->Receive(
                std::span(into).first(std::min(into.size(), stream.size() - have)), error);
            if (got <= 0) break;
            have += static_cast<std::size_t>(got);
        }
        benchmark::DoNotOptimize(into.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_FramesOverSocketPairRawRead);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_DispatchBurst", "BM_DispatchBurstInPlaceRead"},
                                  {"BM_FrameReassembly/7", "BM_FrameReassemblyRawRead/7"},
                                  {"BM_FrameReassembly/64", "BM_FrameReassemblyRawRead/64"},
                                  {"BM_FrameReassembly/1460", "BM_FrameReassemblyRawRead/1460"},
                                  {"BM_FramesOverSocketPair", "BM_FramesOverSocketPairRawRead"}});
}
