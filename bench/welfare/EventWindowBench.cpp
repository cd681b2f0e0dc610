// The running new-server events (17500) of eleven records decoded into the event model and the
// open recharge page's thirty entries refilled from it (the row's entries with their rewards, the
// server's counters of each entry), against reading the same bytes into their wire record alone:
// what keeping the events and refreshing the page cost on top of taking the message in.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/NewAreaMessage.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kRecords = 11;
constexpr int kEntries = 30;
// Set as the server's second in Model and written into each event, so the run does not depend on
// the real time.
constexpr std::int32_t kNow = 1000000;

// Appends the index to each piece and puts the separator between pieces only: three of "a" with a
// comma give "a0,a1,a2", and an empty piece leaves the bare indices.
std::string Joined(int count, const std::string& each, char separator) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? std::string(1, separator) : "") + each + std::to_string(i);
    return text;
}

// The page's row: thirty thresholds, two reward items each.
std::string Tables() {
    // Thresholds are one list split by bars, "100|200|...|3000". Rewards and counts have one
    // comma-separated group per threshold with a bar inside it, so group i of the counts, "10|"
    // and i + 1, belongs to the two items of reward group i.
    std::string thresholds, rewards, counts;
    for (int i = 0; i < kEntries; ++i) {
        thresholds += (i ? "|" : "") + std::to_string(100 * (i + 1));
        rewards += std::string(i ? "," : "") + "100003|100005";
        counts += std::string(i ? "," : "") + "10|" + std::to_string(i + 1);
    }
    std::string rows = R"(<R id="1" name="累计充值" tagSort="1" activityId="1" par1=")" + thresholds +
                       R"(" par2="" par3="" reward=")" + rewards + R"(" rewardNum=")" + counts +
                       R"(" des="a|b" singleDes="累计充值{0}元宝" isShow="1"/>)";
    // The other ten events get short rows of their own, so that every id written by Events has a
    // row in the table.
    for (int id = 2; id <= kRecords; ++id)
        rows += R"(<R id=")" + std::to_string(id) + R"(" name="e" tagSort="1" activityId=")" +
                std::to_string(id) + R"(" par1="1|2|3" isShow="1"/>)";
    return "<RECORDS>" + rows + "</RECORDS>";
}

// The value goes out seven bits to a byte: ids up to 11 take one byte, kNow takes three.
void Put(ByteArray& out, std::int32_t value) { out.WriteRawVarint32(static_cast<std::uint32_t>(value)); }

// Eleven events; the first, the page's, has reached and taken half its entries.
std::vector<std::uint8_t> Events() {
    // Both texts list threshold and 1 as pairs: reached runs through all thirty, "100|1" to
    // "3000|1", while taken stops after fifteen, at "1500|1".
    std::string taken, reached;
    for (int i = 0; i < kEntries; ++i) {
        reached += (i ? "," : "") + std::to_string(100 * (i + 1)) + "|1";
        if (i < kEntries / 2) taken += (i ? "," : "") + std::to_string(100 * (i + 1)) + "|1";
    }
    ByteArray out;
    // The count comes first, then for each event eight varints and four texts. The wire record
    // reads by position, so a field added or moved here must match its Read.
    out.WriteShort(kRecords);
    for (int id = 1; id <= kRecords; ++id) {
        for (const std::int32_t value : {id, id, kNow, kNow + 3600, 0, 1500 * id, 0, 0}) Put(out, value);
        // Events other than the first carry "0,1,2,3,4" here.
        out.WriteString(id == 1 ? "" : Joined(5, "", ','));
        out.WriteString(id == 1 ? taken : "1|1");
        out.WriteString(id == 1 ? reached : "2|1");
        out.WriteString("");
    }
    return out.ToArray();
}

struct Model {
    // The engine can take the clock here because members are initialised in the order they are
    // declared below, clock first. The tables and the server's second are set before the proxy is
    // created, so they are in place for anything it reads from then on.
    Model() : engine(clock) {
        WriteBenchTables(
            "bench_event_window",
            {{"Config/Normal/StartSLabel.xml", Tables()},
             {"Config/Normal/NewItem.xml",
              R"(<RECORDS><R id="100003" name="银锭"/><R id="100005" name="玉石"/></RECORDS>)"}});
        GameApp::serverSecond = kNow;
        facade.RegisterProxy(std::make_unique<NewAreaProxy>());
        events = facade.RetrieveProxy<NewAreaProxy>();
    }
    host::ManualClock clock;
    host::Engine engine;
    QuietFacade facade;
    // Not owned: the facade was given the proxy, and the pointer is good as long as the facade
    // lives.
    NewAreaProxy* events = nullptr;
};

void BM_EventsDecodedAndPageRefilled(benchmark::State& state) {
    Model model;
    std::vector<std::uint8_t> bytes = Events();
    std::size_t shown = 0;
    for (auto _ : state) {
        // A fresh reader for each pass, since reading uses a message up. The bare case does the
        // same, so this cost is on both sides.
        ByteArray message = ByteArray::Borrow(bytes);
        // The handler is not handed the model; its result is read back through model.events.
        Message::NewAreaMessage::OnResponseAreaActivitys(message);
        const NewAreaActivitySVO* page = model.events->GetActivityByActivityId(1);
        const std::vector<ItemDataPo> entries = NewAreaProxy::analysisData(*page->GetPo());
        const auto counters = NewAreaProxy::analysisVO(*page, entries);
        // Missing counters count as zero entries, which the check after the loop reports.
        shown = counters ? counters->size() : 0;
        benchmark::DoNotOptimize(shown);
    }
    // Checked once, outside the timed loop: thirty entries on the page and eleven events kept, or
    // the timing is reported as an error.
    if (shown != kEntries || model.events->ActivityCount() != kRecords) state.SkipWithError("wrong page");
    // An item is one event in both cases, so their rates compare directly.
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_EventsDecodedAndPageRefilled)->Unit(benchmark::kMicrosecond);

void BM_EventsDecodedBare(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = Events();
    std::size_t records = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        const Message::NewAreaActivitiesRecord record = Message::NewAreaActivitiesRecord::Read(message);
        records = record.records.size();
        benchmark::DoNotOptimize(records);
    }
    // Guards against a fast result that comes from reading too little.
    if (records != kRecords) state.SkipWithError("wrong number of records");
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_EventsDecodedBare)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The names must be those of the benchmark functions above, measured case first and baseline
    // second.
    return RunWithBaselineRatios(argc, argv, {{"BM_EventsDecodedAndPageRefilled", "BM_EventsDecodedBare"}});
}
