// 100 players jumping over the test map's yard gap, frame after frame (each lands, is put back and
// jumps again), against 100 bare ground rays on the same map in the same run. Prints the rays a
// jumping frame casts and the cost per ray of both, so that the look-ahead's share shows.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "host/physics/Physics.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "tests/host/nav/TestMapFixture.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/scene/WorldLayers.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kPlayers = 100;

// Where the jumpers take off: the yard's ground before its gap, facing +x across it.
glm::vec3 TakeOff(int i) { return {36.5f, 0, 20.5f + static_cast<float>(i) * 0.11f}; }

void BM_JumpFrame(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine{clock};
    LoadTestMap(CLIENT_FIXTURE_DIR);
    WorldLayers::Define();
    std::vector<Player*> players;
    for (int i = 0; i < kPlayers; ++i) {
        auto& object = host::GameObject::Create("jumper");
        object.GetTransform().SetPosition(TakeOff(i));
        Player& player = object.AddComponent<Player>();
        player.characterVo = std::make_shared<CharacterVo>();
        player.characterVo->id = 100 + i;
        player.characterVo->type = RoleType::PLAYER;
        player.characterVo->clanId = 1 + i % 6;
        player.characterVo->batHp = 100;
        player.characterVo->direct(90);
        players.push_back(&player);
    }
    for (int i = 0; i < 6; ++i) {
        clock.Advance(kFrame);
        engine.Step();
    }
    std::uint64_t rays = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPlayers; ++i) {
            Player& player = *players[static_cast<std::size_t>(i)];
            if (player.fms->currentStatus() != CharacterStatusType::IDLE) continue;
            player.Trans().SetPosition(TakeOff(i));
            player.Trans().SetRotation(host::HeadingToRotation(90));
            player.doJump();
        }
        const std::uint64_t before = host::Physics::RaycastCount();
        clock.Advance(kFrame);
        engine.Step();
        rays += host::Physics::RaycastCount() - before;
    }
    state.counters["rays_per_frame"] =
        benchmark::Counter(static_cast<double>(rays), benchmark::Counter::kAvgIterations);
    state.counters["per_ray"] = benchmark::Counter(static_cast<double>(rays),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Two seconds of frames: the take-off, the look-ahead over the gap, the glide and the landing.
BENCHMARK(BM_JumpFrame)->Iterations(60)->Unit(benchmark::kMicrosecond);

// The same number of plain layer-8 rays straight down, over the same yard.
void BM_BareGroundRays(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine{clock};
    LoadTestMap(CLIENT_FIXTURE_DIR);
    std::uint64_t rays = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPlayers; ++i) {
            const auto hit =
                host::Physics::Raycast(TakeOff(i) + glm::vec3(static_cast<float>(i % 14), 3, 0),
                                       glm::vec3(0, -1, 0), 1000, host::Physics::LayerMask(WorldLayers::NAV));
            benchmark::DoNotOptimize(hit);
        }
        rays += kPlayers;
    }
    state.counters["per_ray"] = benchmark::Counter(static_cast<double>(rays),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareGroundRays)->Unit(benchmark::kMicrosecond);

}  // namespace
