// ByteArray encode and decode of a typical message mix, against a reader written by hand for the
// same fields and against a plain memcpy of the same bytes. The mix: a role-list style answer with
// ints, longs, a bool, varints, texts with Chinese and a list of ten id-and-number records.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/wire/ByteArray.h"
#include "core/wire/MessageUtil.h"
#include "core/wire/Utf8Text.h"
#include "core/wire/WireErrors.h"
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

// The baseline: the mix read by code written for it alone, with the same checks and the same
// results: each fixed-width field checked against the end, varints of up to ten bytes with one
// check each where they fit, texts clamped to the bytes left and kept as strings, the list kept
// as records, and the same errors thrown. Texts are made well-formed by the same decoder as the
// buffer's (each ill-formed sequence one U+FFFD), so the two differ only in the reading around
// it. Fixed-width fields are copied as they lie, which needs a little-endian machine like the wire.
namespace plain {

static_assert(std::endian::native == std::endian::little);

struct Reader {
    const std::uint8_t* at;
    const std::uint8_t* end;
};

template <class T>
T fixed(Reader& r) {
    if (static_cast<std::size_t>(r.end - r.at) < sizeof(T)) throw EndOfDataError();
    T value;
    std::memcpy(&value, r.at, sizeof(T));
    r.at += sizeof(T);
    return value;
}

// Varints take one bounds check each: for the five bytes of the usual forms where they remain,
// else for the longest form or as much as remains. The rare road stays out of line so that the
// usual one inlines into the reads around it.
[[gnu::noinline]] std::int32_t longVarint(Reader& r) {
    const std::size_t reach = std::min(static_cast<std::size_t>(r.end - r.at), std::size_t{10});
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < reach; ++i) {
        const std::uint8_t b = r.at[i];
        if (i < 5) value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if (b < 0x80) {
            r.at += i + 1;
            return static_cast<std::int32_t>(value);
        }
    }
    r.at += reach;
    if (reach == 10) throw VarintFormatError();
    throw EndOfDataError();
}

inline std::int32_t varint(Reader& r) {
    if (r.end - r.at >= 5) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            const std::uint8_t b = r.at[i];
            value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if (b < 0x80) {
                r.at += i + 1;
                return static_cast<std::int32_t>(value);
            }
        }
    }
    return longVarint(r);
}

std::string text(Reader& r) {
    const auto count = fixed<std::int16_t>(r);
    if (count < 0) throw std::invalid_argument("negative text length " + std::to_string(count));
    const std::size_t n = std::min(static_cast<std::size_t>(count), static_cast<std::size_t>(r.end - r.at));
    const std::uint8_t* p = r.at;
    r.at += n;
    return DecodeUtf8({p, n});
}

struct IdNumber {
    std::int32_t id;
    std::int32_t number;
};

std::optional<std::vector<IdNumber>> idNumbers(Reader& r) {
    const auto count = fixed<std::int16_t>(r);
    if (count == -1) return std::nullopt;
    std::vector<IdNumber> list;
    if (count <= 0) return list;
    list.reserve(std::min(static_cast<std::size_t>(count), static_cast<std::size_t>(r.end - r.at)));
    for (std::int16_t i = 0; i < count; ++i) {
        IdNumber& record = list.emplace_back();
        record.id = varint(r);
        record.number = varint(r);
    }
    return list;
}

std::int64_t decodeMix(const std::vector<std::uint8_t>& payload) {
    Reader r{payload.data(), payload.data() + payload.size()};
    std::int64_t sum = fixed<std::int16_t>(r);
    sum += fixed<std::int32_t>(r);
    sum += fixed<std::int64_t>(r);
    sum += fixed<std::uint8_t>(r) != 0;
    sum += fixed<std::int16_t>(r);
    sum += static_cast<std::int64_t>(text(r).size());
    sum += static_cast<std::int64_t>(text(r).size());
    sum += static_cast<std::int64_t>(text(r).size());
    sum += varint(r);
    sum += varint(r);
    sum += static_cast<std::int64_t>(fixed<float>(r));
    sum += static_cast<std::int64_t>(fixed<double>(r));
    if (auto list = idNumbers(r)) {
        for (const IdNumber& record : *list) sum += record.id + record.number;
    }
    return sum;
}

}  // namespace plain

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

void BM_PlainReaderDecode(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = mixBytes();
    ByteArray check{std::vector<std::uint8_t>(bytes)};
    if (plain::decodeMix(bytes) != decodeMix(check)) {
        state.SkipWithError("the two readers disagree");
        return;
    }
    for (auto _ : state) {
        // The same owned copy of the payload as the message buffer reads from.
        const std::vector<std::uint8_t> payload(bytes);
        benchmark::DoNotOptimize(plain::decodeMix(payload));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainReaderDecode);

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

// The console report, keeping each case's real and processor time: the medians of its
// repetitions, or of its runs, so that main can print the ratios of the run it shows.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real;
        double cpu;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const Times times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = times;
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                runs_[name].push_back(times);
            }
        }
    }

    // None when the case did not run.
    std::optional<Times> TimesOf(const std::string& name) const {
        if (const auto found = medians_.find(name); found != medians_.end()) return found->second;
        const auto found = runs_.find(name);
        if (found == runs_.end() || found->second.empty()) return std::nullopt;
        std::vector<double> real, cpu;
        for (const Times& times : found->second) {
            real.push_back(times.real);
            cpu.push_back(times.cpu);
        }
        return Times{median(real), median(cpu)};
    }

private:
    static double median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t mid = values.size() / 2;
        return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    }

    std::map<std::string, Times> medians_;
    std::map<std::string, std::vector<Times>> runs_;
};

void printRatio(const char* what, const std::optional<RatioReporter::Times>& measured,
                const std::optional<RatioReporter::Times>& baseline) {
    if (!measured || !baseline || baseline->real <= 0 || baseline->cpu <= 0) return;
    std::printf("%s: %.2f real time, %.2f processor time\n", what, measured->real / baseline->real,
                measured->cpu / baseline->cpu);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto decode = reporter.TimesOf("BM_ByteArrayDecode");
    printRatio("message buffer decode over the hand-written reader", decode,
               reporter.TimesOf("BM_PlainReaderDecode"));
    printRatio("message buffer decode over memcpy", decode, reporter.TimesOf("BM_MemcpySameBytes"));
    benchmark::Shutdown();
    return 0;
}
