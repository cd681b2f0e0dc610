// The server-list answer of a large realm (5,000 servers) read into the client's server records,
// beside the raw cost of parsing the same text into a JSON tree: the gap is what the mapping to
// ServerInfoVO (keys found by name, states mapped, texts copied) adds on the worker thread.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "login/servers/ServerListParser.h"

namespace {

constexpr int kServers = 5000;

std::string LargeList() {
    std::string text = R"({"code":0,"ServerList":[)";
    for (int i = 0; i < kServers; ++i) {
        if (i > 0) text += ',';
        const std::string id = std::to_string(i + 1);
        text += R"({"groupId":)" + std::to_string(i / 100 + 1) + R"(,"id":)" + id + R"(,"serverIp":"game)" +
                id + R"(.example.net","serverName":"逍遥谷)" + id + R"(区","serverPort":)" +
                std::to_string(7000 + i % 1000) + R"(,"serverState":)" + std::to_string(i % 6) +
                R"(,"whetheTest":false,"groupName":"第)" + std::to_string(i / 100 + 1) +
                R"(大区","serverId":)" + id + R"(,"authAddServerIp":"https://auth.example.net/auth/)" + id +
                R"("})";
    }
    text += "]}";
    return text;
}

const std::string& Text() {
    static const std::string text = LargeList();
    return text;
}

void BM_ServerListParse(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        auto list = ServerListParser::Parse(text);
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kServers);
}
BENCHMARK(BM_ServerListParse)->Unit(benchmark::kMillisecond);

void BM_RawJsonParse(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kServers);
}
BENCHMARK(BM_RawJsonParse)->Unit(benchmark::kMillisecond);

}  // namespace
