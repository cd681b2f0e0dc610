// The world's frame with a crowd: scene work, every character's update and its head bar's
// placement (world to overlay, frustum test, hp drain), at 50, 120 and 300 characters. Prints how
// the cost at 300 compares with the cost at 50 (near 6 when it grows linearly) and the share of a
// 33 ms frame the 300 take.
//
// Then 1,000 characters all in view, with their head bars shown, against the same frame of the same
// crowd without any head bar, and prints what the bars cost on top of the frame (at most 2 is the
// goal); and, for what it tells apart, the bars built and placed with the layer that holds them
// switched off, against the same frame without bars.
//
// Then the same 1,000 characters walking (each a step a frame, back and forth so that the crowd
// stays in view), with their head bars shown, against the same walking crowd without any head
// bar: a bar that only moved is moved, not laid out again (at most 2 is the goal).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameSummaryReporter.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "host/physics/Colliders.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIRoot.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"
#include "world/effects/TweenEffectController.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/CharacterInfoLayer.h"
#include "world/scene/SceneController.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// Builds the camera, the overlay and the head-bar layer of a world scene, steps its first frame.
// The monster table is there, without rows, as in a game: with no table at all, every NPC's bar
// would log the missing table each tenth frame (its quest mark looks the NPC's row up).
SceneController& BuildScene(host::ManualClock& clock, host::Engine& engine) {
    StaticDataManager::Instance().UseRowsForTests<NewMonsterPo>({});
    host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
    UIRoot::Build();
    CharacterInfoLayer::Register();
    host::GameObject& eye = host::GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<host::Camera>();
    eye.GetTransform().SetPosition(glm::vec3(0, 30, 0));
    eye.GetTransform().SetEulerAngles(glm::vec3(90, 0, 0));
    TweenEffectController::CreateKept();
    auto& controller = host::GameObject::Create("SceneController").AddComponent<SceneController>();
    clock.Advance(kFrame);
    engine.Step();
    return controller;
}

void AddCharacter(SceneController& controller, int i, const glm::vec3& position, bool withBar = true) {
    auto& object = host::GameObject::Create("character");
    object.GetTransform().SetPosition(position);
    Character& character = object.AddComponent<Character>();
    character.characterVo = std::make_shared<CharacterVo>();
    character.characterVo->id = 100 + i;
    character.characterVo->type = i % 2 ? RoleType::NPC : RoleType::PLAYER;
    character.characterVo->batHp = 100;
    character.characterVo->batHpMax = 100;
    character.characterVo->name("crowd");
    character.collider = &object.AddComponent<host::CapsuleCollider>();
    controller.addCharacter(character);
    if (!withBar) return;
    character.addCharacterInfoBar();
    if (CharacterInfoBar* bar = character.infoBar()) {
        bar->setHpBarIsShow(true);
        bar->setHpValue(40);
    }
}

void Frames(benchmark::State& state, host::ManualClock& clock, host::Engine& engine) {
    clock.Advance(kFrame);
    engine.Step();
    for (auto _ : state) {
        clock.Advance(kFrame);
        engine.Step();
    }
}

void BM_WorldFrame(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine{clock};
    SceneController& controller = BuildScene(clock, engine);
    const int count = static_cast<int>(state.range(0));
    // A grid around the camera's view, some of it outside the frustum.
    for (int i = 0; i < count; ++i)
        AddCharacter(controller, i,
                     glm::vec3(static_cast<float>(i % 20 * 3 - 30), 0, static_cast<float>(i / 20 * 3 - 20)));
    Frames(state, clock, engine);
    state.counters["characters"] = count;
    host::Resources::ResetForTests();
    SceneController::ResetForTests();
    StaticDataManager::ResetForTests();
}
BENCHMARK(BM_WorldFrame)->Arg(50)->Arg(120)->Arg(300)->Unit(benchmark::kMicrosecond);

constexpr int kCrowd = 1000;

// A 40 x 25 grid that the camera sees whole.
glm::vec3 InView(int i) {
    return glm::vec3(static_cast<float>(i % 40) * 1.4f - 27.3f, 0, static_cast<float>(i / 40) * 1.3f - 15.6f);
}

// 1,000 characters in view; the argument is whether the head bars show.
void BM_WorldFrameInView(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine{clock};
    SceneController& controller = BuildScene(clock, engine);
    for (int i = 0; i < kCrowd; ++i) AddCharacter(controller, i, InView(i));
    CharacterInfoLayer* layer = CharacterInfoLayer::GetInfoLayer();
    if (!layer || !layer->headInfoLayer) {
        state.SkipWithError("no head-bar layer");
        return;
    }
    const bool shown = state.range(0) != 0;
    layer->headInfoLayer->SetActive(shown);
    Frames(state, clock, engine);
    int seen = 0;
    for (std::size_t i = 0; i < layer->headInfoLayer->ChildCount(); ++i)
        seen += layer->headInfoLayer->GetChild(i).ActiveSelf() ? 1 : 0;
    state.counters["characters"] = kCrowd;
    state.counters["bars_in_view"] = seen;
    host::Resources::ResetForTests();
    SceneController::ResetForTests();
    StaticDataManager::ResetForTests();
}
BENCHMARK(BM_WorldFrameInView)->ArgName("bars_shown")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same 1,000 characters without head bars at all: the rest of the world's frame.
void BM_WorldFrameInViewWithoutBars(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine{clock};
    SceneController& controller = BuildScene(clock, engine);
    for (int i = 0; i < kCrowd; ++i) AddCharacter(controller, i, InView(i), false);
    Frames(state, clock, engine);
    state.counters["characters"] = kCrowd;
    host::Resources::ResetForTests();
    SceneController::ResetForTests();
    StaticDataManager::ResetForTests();
}
BENCHMARK(BM_WorldFrameInViewWithoutBars)->Unit(benchmark::kMicrosecond);

// Every character takes a step of kStep metres a frame, turning back every kLeg frames: about
// 2.4 m/s at 30 frames a second, a few pixels a frame on this camera's screen.
constexpr float kStep = 0.08f;
constexpr int kLeg = 40;

void WalkingFrames(benchmark::State& state, host::ManualClock& clock, host::Engine& engine,
                   const std::vector<host::Transform*>& walkers) {
    long long frame = 0;
    auto walk = [&] {
        const float sign = (frame / kLeg) % 2 == 0 ? 1.0f : -1.0f;
        const glm::vec3 step(sign * kStep, 0, sign * kStep * 0.5f);
        for (host::Transform* walker : walkers) walker->SetPosition(walker->Position() + step);
        ++frame;
        clock.Advance(kFrame);
        engine.Step();
    };
    walk();
    for (auto _ : state) walk();
}

// 1,000 characters in view walking; the argument is whether they have head bars (shown).
void BM_WorldFrameWalking(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine{clock};
    SceneController& controller = BuildScene(clock, engine);
    const bool bars = state.range(0) != 0;
    for (int i = 0; i < kCrowd; ++i) AddCharacter(controller, i, InView(i), bars);
    std::vector<host::Transform*> walkers;
    for (host::GameObject* root : host::Engine::Require().Scenes().GetActiveScene()->GetRootGameObjects())
        if (root->Name() == "character") walkers.push_back(&root->GetTransform());
    if (walkers.size() != static_cast<std::size_t>(kCrowd)) {
        state.SkipWithError("the crowd is not where it was made");
        return;
    }
    WalkingFrames(state, clock, engine, walkers);
    if (bars) {
        CharacterInfoLayer* layer = CharacterInfoLayer::GetInfoLayer();
        int seen = 0;
        for (std::size_t i = 0; layer && layer->headInfoLayer && i < layer->headInfoLayer->ChildCount(); ++i)
            seen += layer->headInfoLayer->GetChild(i).ActiveSelf() ? 1 : 0;
        state.counters["bars_in_view"] = seen;
    }
    state.counters["characters"] = kCrowd;
    host::Resources::ResetForTests();
    SceneController::ResetForTests();
    StaticDataManager::ResetForTests();
}
BENCHMARK(BM_WorldFrameWalking)->ArgName("bars")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameSummaryReporter reporter("characters");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto scaling = reporter.ScalingOf(50, 300)) {
        std::printf("cost at 300 over cost at 50: %.2f (6 is linear)\n", scaling->ratio);
        std::printf("share of a 33 ms frame at 300 characters: %.1f %%\n", scaling->sharePercent);
    }
    const auto shown = reporter.MicrosPerFrameOf("BM_WorldFrameInView/bars_shown:1");
    const auto hidden = reporter.MicrosPerFrameOf("BM_WorldFrameInView/bars_shown:0");
    const auto without = reporter.MicrosPerFrameOf("BM_WorldFrameInViewWithoutBars");
    if (shown && without && *without > 0) {
        std::printf("1000 characters in view, bars shown over the same frame without bars: %.3f (goal 2)\n",
                    *shown / *without);
        std::printf("share of a 33 ms frame at 1000 characters with bars shown: %.1f %%\n",
                    *shown / 33333.0 * 100);
    }
    const auto walking = reporter.MicrosPerFrameOf("BM_WorldFrameWalking/bars:1");
    const auto walkingWithout = reporter.MicrosPerFrameOf("BM_WorldFrameWalking/bars:0");
    const auto walkingCpu = reporter.CpuMicrosPerFrameOf("BM_WorldFrameWalking/bars:1");
    const auto walkingWithoutCpu = reporter.CpuMicrosPerFrameOf("BM_WorldFrameWalking/bars:0");
    if (walking && walkingWithout && *walkingWithout > 0 && walkingCpu && walkingWithoutCpu &&
        *walkingWithoutCpu > 0) {
        std::printf(
            "1000 characters walking, bars shown over the same walk without bars: %.3f real, %.3f "
            "processor (goal 2)\n",
            *walking / *walkingWithout, *walkingCpu / *walkingWithoutCpu);
        std::printf(
            "1000 characters walking: %.1f us a frame with bars, %.1f us without (processor %.1f, %.1f)\n",
            *walking, *walkingWithout, *walkingCpu, *walkingWithoutCpu);
    }
    if (hidden && without && *without > 0)
        std::printf("1000 characters in view, bars built with their layer off over no bars: %.3f\n",
                    *hidden / *without);
    benchmark::Shutdown();
    return 0;
}
