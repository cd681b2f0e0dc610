// Reading the shipped action and attack files into their records (the field tables, the range
// checks and the derived lookups) against nlohmann-json's raw parse of the same text, which is the
// floor the reader cannot go below.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/config/ActionConfig.h"
#include "combat/config/AttackConfig.h"

namespace {

// Returns the whole file as one string. A file that fails to open yields an empty string here,
// with no error raised at this point.
std::string Fixture(const std::string& path) {
    // Binary mode keeps line endings untranslated, so the sizes used for throughput match the
    // bytes on disk.
    std::ifstream in(std::string(CLIENT_FIXTURE_DIR) + "/ui/Action/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first call reads both files and later calls return the same strings, so repeated iterations
// parse from memory.
const std::vector<std::string>& ActionTexts() {
    static const std::vector<std::string> texts{Fixture("Configs/1001.json"), Fixture("Configs/300001.json")};
    return texts;
}

const std::string& AttackText() {
    static const std::string text = Fixture("AttackCfg.json");
    return text;
}

// Bytes handled by one pass over the texts: sizes of 300 and 700 give 1000, which 50 iterations
// turn into 50000 processed.
std::int64_t Bytes(const std::vector<std::string>& texts) {
    std::int64_t total = 0;
    for (const std::string& text : texts) total += static_cast<std::int64_t>(text.size());
    return total;
}

void BM_ActionFilesRead(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : ActionTexts()) {
            auto config = ActionConfig::Parse(text);
            if (!config) state.SkipWithError("a shipped action file was refused");
            // Keeps the parsed result observable, so the optimizer cannot drop the work being
            // timed.
            benchmark::DoNotOptimize(config);
        }
    }
    state.SetBytesProcessed(state.iterations() * Bytes(ActionTexts()));
}
BENCHMARK(BM_ActionFilesRead);

void BM_ActionFilesRawParse(benchmark::State& state) {
    for (auto _ : state) {
        // The temporary document is destroyed within the iteration, so its release is timed too,
        // as with the config above.
        for (const std::string& text : ActionTexts()) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    state.SetBytesProcessed(state.iterations() * Bytes(ActionTexts()));
}
BENCHMARK(BM_ActionFilesRawParse);

void BM_AttackFileRead(benchmark::State& state) {
    for (auto _ : state) {
        auto config = AttackConfig::Parse(AttackText());
        if (!config) state.SkipWithError("the shipped attack file was refused");
        benchmark::DoNotOptimize(config);
    }
    // One text per iteration, so its size alone is the multiplier.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(AttackText().size()));
}
BENCHMARK(BM_AttackFileRead);

void BM_AttackFileRawParse(benchmark::State& state) {
    // Malformed text makes this parse throw, whereas the reader's refusal is tested through its
    // result.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(AttackText()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(AttackText().size()));
}
BENCHMARK(BM_AttackFileRawParse);

}  // namespace
