// The friend windows that list a row per friend, group or application, each built from the
// fixture templates: the gift window's recipients (the online friends), the group editor's
// friends to tick, the change-group chooser's groups and the application list. For each, the
// first filling of a fresh window and a refilling of the same window with the same records, at
// 100 and 1,000 rows; the ratios give each at 1,000 over 100.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "features/friends/addfriend/AppListView.h"
#include "features/friends/friend/FriendGroupVO.h"
#include "features/friends/gift/SendGiftsView.h"
#include "features/friends/group/ChangeGroupView.h"
#include "features/friends/group/EditGroupView.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"

namespace {

// Four fill functors make the records and hand them to a view, and two templates time them:
// FirstFilling creates a new window in each iteration, while Refilling keeps one for the whole
// run. Each BM_ function only picks a view, an object name and a functor for one of these
// templates. Both templates construct a Stage first, so clock, engine, facade and the template
// folder are in place before an object is created. The row count comes from the Arg of the
// registration, which is also part of the name that main uses to pair the results.
class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// Ids run from 10001 to 10000 + count, so no two rows share one. All records are online, because
// the gift window lists online friends and would otherwise show fewer rows than `count`.
FriendList Friends(int count) {
    FriendList list;
    for (int i = 1; i <= count; ++i) {
        auto fv = std::make_shared<FriendVO>();
        fv->id = 10000 + i;
        fv->name = "侠客" + std::to_string(i);
        fv->lv = 40;
        fv->clan = 1;
        fv->isOnline = 1;
        list.push_back(std::move(fv));
    }
    return list;
}

// Ids start at 11: a count of 100 gives 11 to 110, and a count of 0 gives an empty list.
std::vector<FriendGroupRef> Groups(int count) {
    std::vector<FriendGroupRef> groups;
    for (int i = 1; i <= count; ++i) {
        auto group = std::make_shared<FriendGroupVO>();
        group->id = 10 + i;
        group->name = "组" + std::to_string(i);
        groups.push_back(std::move(group));
    }
    return groups;
}

// The clock is declared before the engine because the engine is constructed from it, and it is
// destroyed after it. The destructor's body runs before the members go, so the shared Resources
// are reset while facade and engine still exist.
struct Stage {
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    Stage() { host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui"); }
    ~Stage() { host::Resources::ResetForTests(); }
    // The clock moves only here, by a thirtieth of a second, and it moves before the step so that
    // the step runs at the new time.
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
};

// A fresh window of each kind filled with `count` rows, destroyed at the frame's end.
template <typename View, typename Fill>
void FirstFilling(benchmark::State& state, const char* name, Fill fill) {
    Stage stage;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Creating the object and adding the view are inside the timing, so the result is the cost
        // of the window together with its rows.
        host::GameObject& root = host::GameObject::Create(name);
        View& view = root.AddComponent<View>();
        // `fill` is one object for the whole run: its first call also makes the records, and later
        // calls find them ready.
        fill(view, count);
        // The teardown is kept out of the timing. The frame belongs inside the pause because the
        // destroyed window goes only at the frame's end; without it the old windows would pile up
        // from iteration to iteration.
        state.PauseTiming();
        host::Engine::Destroy(root);
        stage.Frame();
        state.ResumeTiming();
    }
    state.counters["rows"] = count;
}

// One window filled again with the same `count` rows, and a frame.
template <typename View, typename Fill>
void Refilling(benchmark::State& state, const char* name, Fill fill) {
    Stage stage;
    const int count = static_cast<int>(state.range(0));
    host::GameObject& root = host::GameObject::Create(name);
    View& view = root.AddComponent<View>();
    // This untimed filling and frame build the records and the first rows, so the loop meets a
    // window that is already full.
    fill(view, count);
    stage.Frame();
    for (auto _ : state) {
        fill(view, count);
        // Here the frame is timed, unlike in FirstFilling, so work that a refilling leaves for the
        // frame's end is counted.
        stage.Frame();
    }
    state.counters["rows"] = count;
}

// The records are kept between calls and made again only when `count` differs from their number,
// so repeated calls with 1,000 pass the same 1,000 records to the view.
struct GiftFill {
    FriendList list;
    void operator()(SendGiftsView& view, int count) {
        if (static_cast<int>(list.size()) != count) list = Friends(count);
        view.ResetValue(list, nullptr);
    }
};
struct EditFill {
    FriendList list;
    void operator()(EditGroupView& view, int count) {
        if (static_cast<int>(list.size()) != count) list = Friends(count);
        view.ResetValue(EditGroupView::kNew, list, nullptr);
    }
};
struct ChangeFill {
    std::vector<FriendGroupRef> groups;
    void operator()(ChangeGroupView& view, int count) {
        if (static_cast<int>(groups.size()) != count) groups = Groups(count);
        view.ResetValue(groups, {});
    }
};
// Applications are shown from the same friend records as the other lists, with the same rule for
// keeping them.
struct AppFill {
    FriendList list;
    void operator()(AppListView& view, int count) {
        if (static_cast<int>(list.size()) != count) list = Friends(count);
        view.ResetView(list);
    }
};

// The view type has to be named, as only the functor's type can be deduced. A new GiftFill for
// each call means that no records carry over from one run to the next.
void BM_GiftRecipientsBuilt(benchmark::State& state) {
    FirstFilling<SendGiftsView>(state, "SendGiftsView", GiftFill{});
}
void BM_GiftRecipientsRefilled(benchmark::State& state) {
    Refilling<SendGiftsView>(state, "SendGiftsView", GiftFill{});
}
void BM_GroupEditorBuilt(benchmark::State& state) { FirstFilling<EditGroupView>(state, "EditGroupView", EditFill{}); }
void BM_GroupEditorRefilled(benchmark::State& state) {
    Refilling<EditGroupView>(state, "EditGroupView", EditFill{});
}
void BM_ChangeGroupBuilt(benchmark::State& state) {
    FirstFilling<ChangeGroupView>(state, "ChangeGroupView", ChangeFill{});
}
void BM_ChangeGroupRefilled(benchmark::State& state) {
    Refilling<ChangeGroupView>(state, "ChangeGroupView", ChangeFill{});
}
void BM_ApplicationsBuilt(benchmark::State& state) { FirstFilling<AppListView>(state, "AppListView", AppFill{}); }
void BM_ApplicationsRefilled(benchmark::State& state) {
    Refilling<AppListView>(state, "AppListView", AppFill{});
}

// The Arg becomes a suffix of the reported name, as in BM_GiftRecipientsBuilt/100. The pairs in
// main spell out these names, so a changed Arg or function name has to be changed there too.
BENCHMARK(BM_GiftRecipientsBuilt)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GiftRecipientsRefilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupEditorBuilt)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupEditorRefilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeGroupBuilt)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeGroupRefilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplicationsBuilt)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplicationsRefilled)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Each pair is the measured name, then its baseline. Cost that grows in step with the rows gives a
// ratio near 10, and cost that does not depend on them gives one near 1.
int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_GiftRecipientsBuilt/1000", "BM_GiftRecipientsBuilt/100"},
                                  {"BM_GiftRecipientsRefilled/1000", "BM_GiftRecipientsRefilled/100"},
                                  {"BM_GroupEditorBuilt/1000", "BM_GroupEditorBuilt/100"},
                                  {"BM_GroupEditorRefilled/1000", "BM_GroupEditorRefilled/100"},
                                  {"BM_ChangeGroupBuilt/1000", "BM_ChangeGroupBuilt/100"},
                                  {"BM_ChangeGroupRefilled/1000", "BM_ChangeGroupRefilled/100"},
                                  {"BM_ApplicationsBuilt/1000", "BM_ApplicationsBuilt/100"},
                                  {"BM_ApplicationsRefilled/1000", "BM_ApplicationsRefilled/100"}});
}
