// A feed answer of 20 says with 50 comments each, as the circle service sends it (each say, its
// likes and its comments as JSON text inside the entry), read into the feed list, against one
// plain parse of the same records laid out as JSON objects and arrays: what the texts parsed a
// second time and the records' field mapping cost over the raw parse.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/BaselineRatioReporter.h"
#include "features/circle/service/CircleProxy.h"
#include "host/mvc/Facade.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kSays = 20;
constexpr int kComments = 50;

nlohmann::json Say(int s) {
    return {{"id", s},           {"roleId", std::to_string(9000000000LL + s)},
            {"name", "侠客"},    {"serverId", 3},
            {"level", "40"},     {"clan", 2},
            {"type", 1},         {"words", "今日练剑三个时辰，江湖路远，后会有期"},
            {"voice", ""},       {"voiceSecond", 0},
            {"photos", "a|b,c"}, {"video", ""},
            {"at", ""},          {"time", 1767139200 + s},
            {"zanNum", 2},       {"commentNum", kComments},
            {"city", "杭州"},    {"topic", 1}};
}

nlohmann::json Comments(int s) {
    nlohmann::json list = nlohmann::json::array();
    for (int c = 0; c < kComments; ++c)
        list.push_back({{"id", s * 100 + c},
                        {"saysId", s},
                        {"serverId", "3"},
                        {"roleId", 9000000100LL + c},
                        {"name", "路人" + std::to_string(c)},
                        {"clan", 1},
                        {"guildname", "天下"},
                        {"comments", "好剑法！第" + std::to_string(c) + "条"},
                        {"toCommentId", 0},
                        {"time", 1767139300 + c},
                        {"state", 0}});
    return list;
}

nlohmann::json Likes(int s) {
    return nlohmann::json::array(
        {{{"id", s}, {"sayId", s}, {"serverId", 3}, {"roleId", 9000000200LL}, {"name", "甲"}},
         {{"id", s + 1}, {"sayId", s}, {"serverId", 3}, {"roleId", 9000000201LL}, {"name", "乙"}}});
}

// As the service sends it: the records as JSON text in each entry.
std::string NestedFeed() {
    nlohmann::json feed = nlohmann::json::array();
    for (int s = 0; s < kSays; ++s)
        feed.push_back({{"say", Say(s).dump()}, {"zan", Likes(s).dump()}, {"comment", Comments(s).dump()}});
    return feed.dump();
}

// The same records as one JSON document.
std::string PlainFeed() {
    nlohmann::json feed = nlohmann::json::array();
    for (int s = 0; s < kSays; ++s)
        feed.push_back({{"say", Say(s)}, {"zan", Likes(s)}, {"comment", Comments(s)}});
    return feed.dump();
}

void BM_FeedOfNestedTextsIntoTheList(benchmark::State& state) {
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<CircleProxy>());
    CircleProxy* proxy = facade.RetrieveProxy<CircleProxy>();
    const std::string body = NestedFeed();
    for (auto _ : state) {
        proxy->getCircleSaysDataSuc(body);
        benchmark::DoNotOptimize(proxy->circleContentVoList.data());
    }
    if (proxy->circleContentVoList.size() != kSays ||
        proxy->circleContentVoList.back().commentInfoVoList.size() != kComments)
        state.SkipWithError("the feed was not read");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_FeedOfNestedTextsIntoTheList)->Unit(benchmark::kMicrosecond);

void BM_OnePlainParseOfTheSameRecords(benchmark::State& state) {
    const std::string body = PlainFeed();
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(body);
        benchmark::DoNotOptimize(parsed.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_OnePlainParseOfTheSameRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_FeedOfNestedTextsIntoTheList", "BM_OnePlainParseOfTheSameRecords"}});
}
