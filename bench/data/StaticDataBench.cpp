// The first parse of a large table against RapidXml's raw parse of the same text, and lookups by id
// through the index against the table scan they replace. The parses are timed without the copy of
// the text each one needs (a large copy's cache effects would otherwise swamp the comparison).
#include <benchmark/benchmark.h>

#include <rapidxml/rapidxml.hpp>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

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

// The library's own parse: with its default flags, and without text nodes as the table parse
// reads (the library's share of TableParse).
template <int Flags>
void RawRapidXmlParse(benchmark::State& state) {
    const std::string& text = TableText();
    for (auto _ : state) {
        state.PauseTiming();
        std::string buffer = text;
        state.ResumeTiming();
        rapidxml::xml_document<> document;
        document.parse<Flags>(buffer.data());
        benchmark::DoNotOptimize(document.first_node());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_TEMPLATE(RawRapidXmlParse, rapidxml::parse_default)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(RawRapidXmlParse, rapidxml::parse_no_data_nodes)->Unit(benchmark::kMillisecond);

void TableParse(benchmark::State& state) {
    const std::string& text = TableText();
    std::size_t count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string buffer = text;
        state.ResumeTiming();
        auto records = XMLUtils::RapidParse<WidePo>(std::move(buffer), "RECORDS");
        count = records.size();
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["records"] = static_cast<double>(count);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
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
