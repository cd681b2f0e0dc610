// A 5,000-record table of 41 columns parsed into records, beside RapidXml's raw parse of the same
// text (its document only, no records); the first use of the table through the manager; and
// lookups by id through the index, beside the table scan they replace. The report ends with the
// ratio of each to its baseline.
#include <benchmark/benchmark.h>

#include <rapidxml/rapidxml.hpp>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "bench/BaselineRatioReporter.h"
#include "core/data/StaticDataManager.h"
#include "core/data/TableRecord.h"
#include "core/data/XMLUtils.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Engine.h"

namespace {

constexpr int kRecords = 5000;

// A wide record: 40 columns besides the id, like the monster and item tables.
struct WidePo : TableRecord<WidePo> {
    static constexpr StaticDataMapping Mapping{"Wide"};
    void Load() override { loaded = !text0.empty(); }

#define WIDE_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, int0)  \
    COLUMN(std::int32_t, int1)  \
    COLUMN(std::int32_t, int2)  \
    COLUMN(std::int32_t, int3)  \
    COLUMN(std::int32_t, int4)  \
    COLUMN(std::int32_t, int5)  \
    COLUMN(std::int32_t, int6)  \
    COLUMN(std::int32_t, int7)  \
    COLUMN(std::int32_t, int8)  \
    COLUMN(std::int32_t, int9)  \
    COLUMN(std::int32_t, int10) \
    COLUMN(std::int32_t, int11) \
    COLUMN(std::int32_t, int12) \
    COLUMN(std::int32_t, int13) \
    COLUMN(std::int32_t, int14) \
    COLUMN(std::int32_t, int15) \
    COLUMN(float, float0)       \
    COLUMN(float, float1)       \
    COLUMN(float, float2)       \
    COLUMN(float, float3)       \
    COLUMN(float, float4)       \
    COLUMN(float, float5)       \
    COLUMN(float, float6)       \
    COLUMN(float, float7)       \
    COLUMN(std::string, text0)  \
    COLUMN(std::string, text1)  \
    COLUMN(std::string, text2)  \
    COLUMN(std::string, text3)  \
    COLUMN(std::string, text4)  \
    COLUMN(std::string, text5)  \
    COLUMN(std::string, text6)  \
    COLUMN(std::string, text7)  \
    COLUMN(std::string, text8)  \
    COLUMN(std::string, text9)  \
    COLUMN(std::string, text10) \
    COLUMN(std::string, text11) \
    COLUMN(std::string, text12) \
    COLUMN(std::string, text13) \
    COLUMN(std::string, text14) \
    COLUMN(std::string, text15)
    TABLE_COLUMNS(WIDE_PO_COLUMNS)
#undef WIDE_PO_COLUMNS
    bool loaded = false;
};

const std::string& TableText() {
    static const std::string text = [] {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<RECORDS>\n";
        for (int r = 0; r < kRecords; ++r) {
            xml += "  <RECORD id=\"" + std::to_string(r * 3 + 1) + "\"";
            for (int i = 0; i < 16; ++i)
                xml += " int" + std::to_string(i) + "=\"" + std::to_string(r * 31 + i) + "\"";
            for (int i = 0; i < 8; ++i)
                xml += " float" + std::to_string(i) + "=\"" + std::to_string(r) + ".25\"";
            for (int i = 0; i < 16; ++i)
                xml += " text" + std::to_string(i) + "=\"名称" + std::to_string(r) + "|" + std::to_string(i) +
                       "\"";
            xml += "/>\n";
        }
        return xml + "</RECORDS>\n";
    }();
    return text;
}

// Both parses run alike: the text copied outside the timing (each parses its copy in place), a
// first parse before the timed ones, and what each builds freed inside the timing.
template <class Parse>
void TimeParses(benchmark::State& state, Parse parse) {
    const std::string& text = TableText();
    parse(std::string(text));
    for (auto _ : state) {
        state.PauseTiming();
        std::string buffer = text;
        state.ResumeTiming();
        parse(std::move(buffer));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The library alone, with the flags the table parse would give it: a document, no records.
void RapidXmlRawParse(benchmark::State& state) {
    TimeParses(state, [](std::string buffer) {
        rapidxml::xml_document<> document;
        document.parse<rapidxml::parse_no_data_nodes>(buffer.data());
        benchmark::DoNotOptimize(document.first_node());
    });
}
BENCHMARK(RapidXmlRawParse)->Unit(benchmark::kMillisecond);

// The table parse: every record with its 41 columns converted.
void TableParse(benchmark::State& state) {
    std::size_t count = 0;
    TimeParses(state, [&count](std::string buffer) {
        auto records = XMLUtils::RapidParse<WidePo>(std::move(buffer), "RECORDS");
        count = records.size();
        benchmark::DoNotOptimize(records.data());
    });
    state.counters["records"] = static_cast<double>(count);
}
BENCHMARK(TableParse)->Unit(benchmark::kMillisecond);

// Engine, bundle and manager for the manager's own paths.
struct Stage {
    Stage() {
        std::string pattern = (std::filesystem::temp_directory_path() / "static_data_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder = pattern;
        host::BundleWriter writer;
        writer.Add("Config/Normal/Wide.xml", TableText());
        std::string error;
        writer.Write(folder / StaticDataManager::kNormalBundle, error);
        host::BundleRegistry::SetFolder(folder);
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
    }
    ~Stage() {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        std::filesystem::remove_all(folder);
    }
    host::ManualClock clock;
    host::Engine engine{clock};
    std::filesystem::path folder;
};

// First use through the manager: the asset read out of the bundle, the parse, Load on every record
// and the index by id.
void FirstUseThroughManager(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        StaticDataManager::ResetForTests();
        StaticDataManager& manager = StaticDataManager::Instance();
        state.ResumeTiming();
        benchmark::DoNotOptimize(manager.GetStaticData<WidePo>().data());
    }
}
BENCHMARK(FirstUseThroughManager)->Unit(benchmark::kMillisecond);

std::vector<std::int32_t> LookupIds() {
    std::mt19937 random(7);
    std::vector<std::int32_t> ids(1024);
    for (auto& id : ids) id = static_cast<std::int32_t>(random() % kRecords) * 3 + 1;
    return ids;
}

void LookupById(benchmark::State& state) {
    Stage stage;
    StaticDataManager& manager = StaticDataManager::Instance();
    manager.GetStaticData<WidePo>();
    const auto ids = LookupIds();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(manager.GetStaticData<WidePo>(ids[i++ & 1023]));
}
BENCHMARK(LookupById);

// The scan in table order that lookups by id used to be (with the same Load).
void LookupByScan(benchmark::State& state) {
    Stage stage;
    StaticDataManager& manager = StaticDataManager::Instance();
    auto& table = manager.GetStaticData<WidePo>();
    const auto ids = LookupIds();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::int32_t id = ids[i++ & 1023];
        WidePo* found = nullptr;
        for (WidePo& record : table) {
            if (record.id == id) {
                record.Load();
                found = &record;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(LookupByScan);

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Each parse takes megabytes and frees them at the end of its iteration. Left to itself, glibc
    // hands such memory back to the kernel and faults it in again on the next iteration, at a cost
    // that depends on what ran before: every benchmark here keeps what it freed instead.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
    return RunWithBaselineRatios(argc, argv,
                                 {{"TableParse", "RapidXmlRawParse"}, {"LookupById", "LookupByScan"}});
}
