// A numbers message (17201) of 150 activities read into the activity model, then the new activity
// tab filled and its rows sorted with each record scored once before the sort, against the same
// with the score worked out inside the comparison (each comparison reads the clock and parses the
// open times of both records again).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "core/wire/ByteArray.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/NewActivityItemView.h"
#include "features/activity/NewActivityView.h"
#include "features/activity/QOVActivityMessage.h"
#include "features/activity/QOVActivityProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"

namespace fs = std::filesystem;

namespace {

// Shared by the table, the message and the row check, which must agree on the count.
constexpr int kActivities = 150;

// Adds no registrations of its own; Hall registers the two proxies the benchmarks need.
class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// 150 activities, most of them timed with one to three spans, a few guild ones.
std::string Rows() {
    std::string rows;
    for (int i = 0; i < kActivities; ++i) {
        std::string open;
        // No span at all for every fourth activity, so the sort also meets records without open
        // times.
        const int spans = i % 4;
        for (int s = 0; s < spans; ++s) {
            // The modulo keeps the hour within 0 to 22. Activity 7 has three spans, at 7, 12 and
            // 17 o'clock; activity 22 has two, at 22 and then 4, so spans need not be in order of
            // time.
            const int hour = (i + 5 * s) % 23;
            if (!open.empty()) open += ",";
            open += std::to_string(hour) + "|00," + std::to_string(hour) + "|45";
        }
        // The fields repeat with different periods, so that the records differ from one another.
        // The fixed ones let a row pass the filter in Fill: livePoint is not 0, and openLv 1 is
        // below the role's level of 60.
        rows += "<R id=\"" + std::to_string(6000 + i) + "\" name=\"活动" + std::to_string(i) +
                "\" icon=\"\" weekDay=\"\" openTime=\"" + open + "\" pageType=\"1\" position=\"" +
                std::to_string(i % 17 + 1) + "\" openLv=\"1\" tag=\"" + std::to_string(i % 4) +
                "\" recommendTimes=\"" + std::to_string(i % 5) + "\" livePoint=\"10\" maxTimes=\"" +
                std::to_string(i % 6) + "\" showAwardItem=\"\" isGuild=\"0\" classification=\"1" +
                std::to_string(i % 5 + 1) + "\"/>";
    }
    return rows;
}

// The body of the numbers message: the count, then five fields for each activity, in the order the
// receiver reads them. The ids must be those of Rows, from 6000 up. Activity 3 is written as 6003,
// 3, 1, 1, 3.
std::vector<std::uint8_t> Numbers() {
    ByteArray out;
    out.WriteShort(kActivities);
    for (int i = 0; i < kActivities; ++i) {
        out.WriteRawVarint32(static_cast<std::uint32_t>(6000 + i))
            .WriteRawVarint32(static_cast<std::uint32_t>(i % 7));
        out.WriteByte(i % 2)
            .WriteRawVarint32(static_cast<std::uint32_t>(i % 3 == 0))
            .WriteRawVarint32(static_cast<std::uint32_t>(i % 9));
    }
    return out.ToArray();
}

// The world one benchmark runs in: a table bundle on disk, the two proxies, a role and the open
// tab. Each benchmark makes its own before its timed loop, so the setup is not measured.
struct Hall {
    Hall() : engine(clock) {
        // The process id keeps two runs at the same time out of each other's folder. Halls of one
        // process use the same path, one after the other.
        folder = fs::temp_directory_path() / ("bench_activity_sort_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        host::BundleRegistry::SetFolder(folder);
        host::BundleWriter writer;
        writer.Add("Config/Normal/GameSystem.xml",
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + Rows() + "</RECORDS>");
        std::string error;
        // Loaded only if the write succeeded. A failure is kept in ready rather than thrown, and
        // each benchmark must test it before calling Fill.
        ready = writer.Write(folder / StaticDataManager::kNormalBundle, error) &&
                host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivityProxy>());
        // Needs the proxy registered above.
        RoleInfoProxy::Current()->roleBaseInfo().level = 60;
        activities = QOVActivityProxy::Current();
        // Every Hall sets the same time, since the scores depend on the clock as well as on the
        // open times.
        GameApp::SetCurrentTime(1'780'000'000'000);
        view = &host::GameObject::Create(NewActivityView::kAssetName).AddComponent<NewActivityView>();
        view->Prepare();
        // Encoded once here, so that the timed rounds pay for reading the message but not for
        // writing it.
        bytes = Numbers();
    }
    ~Hall() {
        // The table data and the bundle registry are shared state that outlives this object; they
        // are cleared so that the next Hall reads its own bundle.
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        fs::remove_all(folder);
    }
    // The numbers read, the tab's rows filled; the records of the rows, to be sorted.
    std::vector<ActivityVO*> Fill() {
        // A new reader each round, so that reading starts again at the first byte.
        ByteArray message = ByteArray::Borrow(bytes);
        Message::QOVActivityMessage::RecvActivityNumber(message);
        // Follows the message, so that the list is worked out from the numbers just read, and
        // comes before getTodayList below.
        activities->updateListActivityByLv();
        for (ActivityVO* vo : activities->getTodayList())
            if (vo->isRequireLvMeet && vo->gameSystemPo->livePoint != 0 && activities->isNeedShowAct1(*vo))
                view->UpdateItem(*vo);
        std::vector<ActivityVO*> rows;
        // Taken from the tab's items and not from the list, so that the size tells how many rows
        // the tab really holds.
        for (const auto& [id, item] : view->Items()) rows.push_back(item->vo);
        return rows;
    }

    // Declared before engine, which is constructed from it; members are built in this order and
    // destroyed in reverse.
    host::ManualClock clock;
    host::Engine engine;
    QuietFacade facade;
    fs::path folder;
    bool ready = false;
    QOVActivityProxy* activities = nullptr;
    NewActivityView* view = nullptr;
    std::vector<std::uint8_t> bytes;
};

// The fill is timed along with the sort, so the ratio to the benchmark below shows the gain for
// the whole tab, which is diluted by the work both share.
void BM_TabFilledAndSortedScoredOnce(benchmark::State& state) {
    Hall hall;
    if (!hall.ready) return state.SkipWithError("the activity table could not be written");
    std::size_t rows = 0;
    for (auto _ : state) {
        std::vector<ActivityVO*> order = hall.Fill();
        hall.activities->SortByState(order);
        hall.view->SortItems(order);
        rows = order.size();
        benchmark::DoNotOptimize(rows);
    }
    // Had the filter dropped rows, the time would be for less work than the name claims, so the
    // run is reported as an error.
    if (rows != kActivities) state.SkipWithError("the tab holds the wrong number of rows");
    state.SetItemsProcessed(state.iterations() * kActivities);
}
BENCHMARK(BM_TabFilledAndSortedScoredOnce)->Unit(benchmark::kMicrosecond);

void BM_TabFilledAndSortedScoringInComparator(benchmark::State& state) {
    Hall hall;
    if (!hall.ready) return state.SkipWithError("the activity table could not be written");
    std::size_t rows = 0;
    for (auto _ : state) {
        std::vector<ActivityVO*> order = hall.Fill();
        // Stable, so records that compare equal keep their order. sortByState gives a signed
        // result, and only a negative one puts a before b; accepting 0 as well would break the
        // strict ordering std::stable_sort requires.
        std::stable_sort(order.begin(), order.end(), [&](ActivityVO* a, ActivityVO* b) {
            return hall.activities->sortByState(*a, *b) < 0;
        });
        hall.view->SortItems(order);
        rows = order.size();
        benchmark::DoNotOptimize(rows);
    }
    if (rows != kActivities) state.SkipWithError("the tab holds the wrong number of rows");
    state.SetItemsProcessed(state.iterations() * kActivities);
}
BENCHMARK(BM_TabFilledAndSortedScoringInComparator)->Unit(benchmark::kMicrosecond);

// The sort alone: the first 60 records, in a shuffled order each round.
constexpr std::size_t kSorted = 60;

// The pointers lead into the proxy's own list, so the hall must outlive them and the list must not
// be rebuilt while they are in use. A shorter list gives fewer than 60, which the callers check.
std::vector<ActivityVO*> Sixty(Hall& hall) {
    std::vector<ActivityVO*> rows;
    for (ActivityVO& vo : hall.activities->getListActivityVO()) {
        if (rows.size() == kSorted) break;
        rows.push_back(&vo);
    }
    return rows;
}

void BM_SixtySortedWithKeysOnce(benchmark::State& state) {
    Hall hall;
    if (!hall.ready) return state.SkipWithError("the activity table could not be written");
    // Once and outside the timed loop: the records get their numbers, but the reading and the view
    // stay out of the figure.
    hall.Fill();
    const std::vector<ActivityVO*> start = Sixty(hall);
    for (auto _ : state) {
        // Sorting a copy gives each round the same starting order; sorting start itself would hand
        // later rounds sorted input. The baseline below makes the same copy, so its cost falls on
        // both sides.
        std::vector<ActivityVO*> order = start;
        hall.activities->SortByState(order);
        benchmark::DoNotOptimize(order.data());
    }
    if (start.size() != kSorted) state.SkipWithError("fewer than 60 activities");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSorted));
}
BENCHMARK(BM_SixtySortedWithKeysOnce)->Unit(benchmark::kMicrosecond);

// The baseline of the benchmark above; only the way of sorting differs, and any other difference
// would spoil the ratio.
void BM_SixtySortedScoringPerComparison(benchmark::State& state) {
    Hall hall;
    if (!hall.ready) return state.SkipWithError("the activity table could not be written");
    hall.Fill();
    const std::vector<ActivityVO*> start = Sixty(hall);
    for (auto _ : state) {
        std::vector<ActivityVO*> order = start;
        std::stable_sort(order.begin(), order.end(), [&](ActivityVO* a, ActivityVO* b) {
            return hall.activities->sortByState(*a, *b) < 0;
        });
        benchmark::DoNotOptimize(order.data());
    }
    if (start.size() != kSorted) state.SkipWithError("fewer than 60 activities");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSorted));
}
BENCHMARK(BM_SixtySortedScoringPerComparison)->Unit(benchmark::kMicrosecond);

}  // namespace

// In each pair the measured benchmark comes first and its baseline second, so 50 µs against 200 µs
// prints 0.25, and a figure below 1 means scoring once is faster. The names must match the
// registered functions exactly, because a name that is not found gives no ratio line and no error.
int main(int argc, char** argv) {
    return RunWithBaselineRatios(
        argc, argv,
        {{"BM_TabFilledAndSortedScoredOnce", "BM_TabFilledAndSortedScoringInComparator"},
         {"BM_SixtySortedWithKeysOnce", "BM_SixtySortedScoringPerComparison"}});
}
