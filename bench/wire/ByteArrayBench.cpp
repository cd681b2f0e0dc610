// ByteArray encode and decode of a typical message mix, against a plain memcpy of the same bytes.
// The mix: a role-list style answer with ints, longs, a bool, varints, texts with Chinese and a
// list of ten id-and-number records.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/wire/ByteArray.h"
#include "core/wire/MessageUtil.h"
#include "tests/core/wire/WireRecords.h"

namespace {

const std::string kName = "逍遥子·天下第一";
const std::string kGuild = "青云门";
const std::string kNotice = "今晚八点帮会战，全员集合，不见不散！";

void encodeMix(ByteArray& out) {
    out.WriteInt(1234567).WriteLong(9000000000123LL).WriteBool(true).WriteShort(42);
    out.WriteString(kName).WriteString(kGuild).WriteString(kNotice);
    out.WriteRawVarint32(88).WriteRawVarint32(150000).WriteFloat(3.5f).WriteDouble(1.25);
    out.WriteShort(10);
    for (std::uint32_t i = 0; i < 10; ++i) out.WriteRawVarint32(100001 + i).WriteRawVarint32(i * 1000);
}

std::int64_t decodeMix(ByteArray& in) {
    std::int64_t sum = in.ReadShort();
    sum += in.ReadInt();
    sum += in.ReadLong();
    sum += in.ReadBool();
    sum += in.ReadShort();
    sum += static_cast<std::int64_t>(in.ReadString().size());
    sum += static_cast<std::int64_t>(in.ReadString().size());
    sum += static_cast<std::int64_t>(in.ReadString().size());
    sum += in.ReadVarint32();
    sum += in.ReadVarint32();
    sum += static_cast<std::int64_t>(in.ReadFloat());
    sum += static_cast<std::int64_t>(in.ReadDouble());
    if (auto list = MessageUtil::ReadIReadableList<WireIdNumber>(in)) {
        for (const WireIdNumber& record : *list) sum += record.id + record.number;
    }
    return sum;
}

std::vector<std::uint8_t> mixBytes() {
    ByteArray out(1003);
    encodeMix(out);
    return out.ToArray();
}

void BM_ByteArrayEncode(benchmark::State& state) {
    const auto size = static_cast<std::int64_t>(mixBytes().size());
    for (auto _ : state) {
        ByteArray out(1003);
        encodeMix(out);
        benchmark::DoNotOptimize(out.Bytes().data());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ByteArrayEncode);

void BM_ByteArrayDecode(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = mixBytes();
    for (auto _ : state) {
        // A received message owns its payload, so the copy into it belongs to the measured work.
        ByteArray in{std::vector<std::uint8_t>(bytes)};
        benchmark::DoNotOptimize(decodeMix(in));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ByteArrayDecode);

// The floor: the same bytes copied into a fresh buffer of their size.
void BM_MemcpySameBytes(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = mixBytes();
    for (auto _ : state) {
        std::vector<std::uint8_t> copy(bytes.size());
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_MemcpySameBytes);

}  // namespace
