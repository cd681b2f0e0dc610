// The world's frame with a crowd: scene work, every character's update and its head bar's
// placement (world to overlay, frustum test, hp drain), at 50, 120 and 300 characters. Prints how
// the cost at 300 compares with the cost at 50 (near 6 when it grows linearly) and the share of a
// 33 ms frame the 300 take.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameSummaryReporter.h"
#include "host/physics/Colliders.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIRoot.h"
#include "world/Character.h"
#include "world/CharacterVo.h"
#include "world/RoleType.h"
#include "world/SceneController.h"
#include "world/TweenEffectController.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/CharacterInfoLayer.h"

namespace {

constexpr double kFrame = 1.0 / 30;

void BM_WorldFrame(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine{clock};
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
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& object = host::GameObject::Create("character");
        // A grid around the camera's view, some of it outside the frustum.
        object.GetTransform().SetPosition(
            glm::vec3(static_cast<float>(i % 20 * 3 - 30), 0, static_cast<float>(i / 20 * 3 - 20)));
        Character& character = object.AddComponent<Character>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = 100 + i;
        character.characterVo->type = i % 2 ? RoleType::NPC : RoleType::PLAYER;
        character.characterVo->batHp = 100;
        character.characterVo->batHpMax = 100;
        character.characterVo->name("crowd");
        character.collider = &object.AddComponent<host::CapsuleCollider>();
        controller.addCharacter(character);
        character.addCharacterInfoBar();
        if (CharacterInfoBar* bar = character.infoBar()) {
            bar->setHpBarIsShow(true);
            bar->setHpValue(40);
        }
    }
    clock.Advance(kFrame);
    engine.Step();
    for (auto _ : state) {
        clock.Advance(kFrame);
        engine.Step();
    }
    state.counters["characters"] = count;
    host::Resources::ResetForTests();
    SceneController::ResetForTests();
}
BENCHMARK(BM_WorldFrame)->Arg(50)->Arg(120)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameSummaryReporter reporter("characters");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto scaling = reporter.ScalingOf(50, 300)) {
        std::printf("cost at 300 over cost at 50: %.2f (6 is linear)\n", scaling->ratio);
        std::printf("share of a 33 ms frame at 300 characters: %.1f %%\n", scaling->sharePercent);
    }
    benchmark::Shutdown();
    return 0;
}
