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
#include "core/data/XMLUtils.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Engine.h"

namespace {

constexpr int kRecords = 5000;

// A wide record: 40 columns besides the id, like the monster and item tables.
struct WidePo : DataModel {
    static constexpr StaticDataMapping Mapping{"Wide"};
    static const DataFields<WidePo>& Fields();
    void Load() override { loaded = !text0.empty(); }

    std::int32_t int0 = 0;
    std::int32_t int1 = 0;
    std::int32_t int2 = 0;
    std::int32_t int3 = 0;
    std::int32_t int4 = 0;
    std::int32_t int5 = 0;
    std::int32_t int6 = 0;
    std::int32_t int7 = 0;
    std::int32_t int8 = 0;
    std::int32_t int9 = 0;
    std::int32_t int10 = 0;
    std::int32_t int11 = 0;
    std::int32_t int12 = 0;
    std::int32_t int13 = 0;
    std::int32_t int14 = 0;
    std::int32_t int15 = 0;
    float float0 = 0;
    float float1 = 0;
    float float2 = 0;
    float float3 = 0;
    float float4 = 0;
    float float5 = 0;
    float float6 = 0;
    float float7 = 0;
    std::string text0;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
    std::string text5;
    std::string text6;
    std::string text7;
    std::string text8;
    std::string text9;
    std::string text10;
    std::string text11;
    std::string text12;
    std::string text13;
    std::string text14;
    std::string text15;
    bool loaded = false;
};

const DataFields<WidePo>& WidePo::Fields() {
    static const DataFields<WidePo> fields{
        {"int0", &WidePo::int0},     {"int1", &WidePo::int1},     {"int2", &WidePo::int2},
        {"int3", &WidePo::int3},     {"int4", &WidePo::int4},     {"int5", &WidePo::int5},
        {"int6", &WidePo::int6},     {"int7", &WidePo::int7},     {"int8", &WidePo::int8},
        {"int9", &WidePo::int9},     {"int10", &WidePo::int10},   {"int11", &WidePo::int11},
        {"int12", &WidePo::int12},   {"int13", &WidePo::int13},   {"int14", &WidePo::int14},
        {"int15", &WidePo::int15},   {"float0", &WidePo::float0}, {"float1", &WidePo::float1},
        {"float2", &WidePo::float2}, {"float3", &WidePo::float3}, {"float4", &WidePo::float4},
        {"float5", &WidePo::float5}, {"float6", &WidePo::float6}, {"float7", &WidePo::float7},
        {"text0", &WidePo::text0},   {"text1", &WidePo::text1},   {"text2", &WidePo::text2},
        {"text3", &WidePo::text3},   {"text4", &WidePo::text4},   {"text5", &WidePo::text5},
        {"text6", &WidePo::text6},   {"text7", &WidePo::text7},   {"text8", &WidePo::text8},
        {"text9", &WidePo::text9},   {"text10", &WidePo::text10}, {"text11", &WidePo::text11},
        {"text12", &WidePo::text12}, {"text13", &WidePo::text13}, {"text14", &WidePo::text14},
        {"text15", &WidePo::text15}};
    return fields;
}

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
