// A practice board walks its marker point by point: every step lights a segment, moves the marker
// highlight over all 17 cells (each replaying its highlight effect) and waits half a second; the
// arrival plays the cell's effect and claims the reward. A 17-point walk (the start to the last
// cell) against the same 18 timed steps with empty handlers, on the same engine and clock: what
// the board's drawing adds to the engine's own stepping.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "camera/EffectController.h"
#include "features/companions/island/KnightIslandRewardPo.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/practice/RewardCell.h"
#include "features/companions/island/practice/RoomGame.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"

namespace {

constexpr int kPoints = 17;
constexpr double kStep = RoomGame::kStepSeconds;

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

void WriteTables() {
    static const bool written = [] {
        std::string rows;
        for (int position = 0; position <= 18; ++position)
            rows += "<R id=\"" + std::to_string(position + 1) + "\" islandId=\"1\" pointId=\"" +
                    std::to_string(100 + position) + "\" showItem=\"100002\" isEnd=\"" +
                    (position == 18 ? "1" : "0") + "\"/>";
        WriteBenchTables("practice_walk_bench",
                         {{"Config/Normal/KnightIslandReward.xml", "<RECORDS>" + rows + "</RECORDS>"},
                          {"Config/Normal/NewItem.xml",
                           R"(<RECORDS><R id="100002" name="银两" type="1" quality="2"/></RECORDS>)"}});
        return true;
    }();
    (void)written;
}

// A board of chamber 1 whose highlight and effect holders each hold an effect, so that every
// highlight replays one, as on the screen once the effects have loaded.
struct Client {
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;
    RoomGame* board = nullptr;
    Client() {
        WriteTables();
        facade.RegisterProxy(std::make_unique<TovanDaoPracticeProxy>());
        EffectController::CreateKept();
        board = &host::GameObject::Create("RoomGame_0").AddComponent<RoomGame>();
        std::vector<KnightIslandRewardPo> track;
        for (const KnightIslandRewardPo& row :
             StaticDataManager::Instance().GetStaticData<KnightIslandRewardPo>())
            track.push_back(row);
        board->InitRoom(track);
        for (RewardCell* cell : board->rewardCellList) {
            host::GameObject::Create("effect", cell->Select);
            host::GameObject::Create("effect", cell->Effect);
        }
        engine.Step();
    }
    void Advance() {
        clock.Advance(kStep);
        engine.Step();
    }
};

void BM_PracticeWalk17Points(benchmark::State& state) {
    Client client;
    RoomGame& board = *client.board;
    for (auto _ : state) {
        board.nowPointIndex = -1;
        board.PreUpdateRoom(kPoints - 1);
        for (int i = 0; i < kPoints; ++i) client.Advance();
    }
    if (board.nowPointIndex != kPoints - 1 || board.Walking()) state.SkipWithError("the walk did not arrive");
}
BENCHMARK(BM_PracticeWalk17Points);

host::Task EmptySteps(int* steps) {
    for (int i = 0; i <= kPoints; ++i) {
        ++*steps;
        if (i == kPoints) co_return;
        co_await host::WaitForSeconds{kStep};
    }
}

void BM_SameTimerStepsEmpty(benchmark::State& state) {
    Client client;
    int steps = 0;
    for (auto _ : state) {
        client.engine.StartCoroutine(EmptySteps(&steps));
        for (int i = 0; i < kPoints; ++i) client.Advance();
    }
    benchmark::DoNotOptimize(steps);
    if (steps != static_cast<int>(state.iterations()) * (kPoints + 1)) state.SkipWithError("steps missed");
}
BENCHMARK(BM_SameTimerStepsEmpty);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_PracticeWalk17Points", "BM_SameTimerStepsEmpty"}});
}
