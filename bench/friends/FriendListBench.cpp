// A group of friends unfolded in the contacts list (the member rows in view drawn into the cells
// the list reuses), and a frame, at 20, 200 and 2,000 friends: flat when the rows out of view cost
// nothing. Each unfolding draws every cell in view afresh, portrait included.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/BaselineRatioReporter.h"
#include "features/friends/friend/FriendGroupVO.h"
#include "features/friends/friend/FriendsNodeView.h"
#include "features/friends/friend/GroupCellView.h"
#include "features/friends/friend/LinkManView.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"

namespace {

FriendGroupRef Group(int count) {
    auto group = std::make_shared<FriendGroupVO>();
    group->id = 1;
    group->name = "江湖";
    for (int i = 1; i <= count; ++i) {
        auto fv = std::make_shared<FriendVO>();
        fv->id = i;
        fv->name = "侠客" + std::to_string(i);
        fv->clan = 1;
        fv->isOnline = i % 3 == 0 ? 0 : 1;
        group->frindsId.push_back(fv->id);
        group->friendVO.push_back(std::move(fv));
    }
    return group;
}

void BM_GroupUnfolded(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
    host::ManualClock clock;
    host::Engine engine{clock};
    LinkManView& view = host::GameObject::Create("LinkMan").AddComponent<LinkManView>();
    view.SetShow({Group(count)});
    GroupCellView& header = *view.Headers()[0];
    for (auto _ : state) {
        // Folded and unfolded again: the member list drawn from the group's list.
        header.m_button->onClick.Invoke();
        header.m_button->onClick.Invoke();
        clock.Advance(1.0 / 30);
        engine.Step();
    }
    const FriendsNodeView* members = view.MemberList();
    if (!members || members->Cells().empty() || members->Cells().size() > 20)
        state.SkipWithError("the list drew the wrong cells");
    state.counters["friends"] = count;
    host::Resources::ResetForTests();
}
BENCHMARK(BM_GroupUnfolded)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(
        argc, argv,
        {{"BM_GroupUnfolded/200", "BM_GroupUnfolded/20"}, {"BM_GroupUnfolded/2000", "BM_GroupUnfolded/20"}});
}
