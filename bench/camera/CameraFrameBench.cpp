// A camera frame: the occlusion fader's ray pass and fades over 200 buildings on "Building" (a row
// of them between the camera and the hero, the rest around) and the five image passes drawing the
// camera's picture, against the bare ray casts the fader makes (one ray through all hits on the
// same layer), in the same run. Prints the frame's cost over the bare casts'.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/BaselineRatioReporter.h"
#include "camera/BloomEffect.h"
#include "camera/BuildingTransparent.h"
#include "camera/DepthOfFiled.h"
#include "camera/PassthoughEffect.h"
#include "camera/RadialBlurEffect.h"
#include "camera/WaterWaveEffect.h"
#include "host/physics/Colliders.h"
#include "host/physics/Physics.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Renderer.h"
#include "host/scene/Screen.h"
#include "host/scene/ShaderLibrary.h"
#include "host/scene/Transform.h"
#include "host/widgets/CameraDrawing.h"
#include "host/widgets/ImageEffect.h"
#include "host/widgets/RenderTexture.h"

namespace {

constexpr int kBuildings = 200;

// The engine with a camera rig 12 m behind the hero and 200 buildings, 20 of them in the way.
class Town {
public:
    Town() {
        host::Layers::Define(BuildingTransparent::kLayerNumber, BuildingTransparent::kLayer);
        host::Screen::SetResolution(1280, 720);
        for (const char* shader : {"0/normal_diffuse_mat_a", "Custom/Bloom", "Custom/RadialBlur",
                                   "Custom/WaterWave", "Custom/Passthough", "Custom/DepthOfField"})
            host::ShaderLibrary::Add({shader, true, {}});
        std::mt19937 random(11);
        std::uniform_real_distribution<float> spot(-60, 60);
        for (int i = 0; i < kBuildings; ++i) {
            auto& house = host::GameObject::Create("house");
            house.SetLayer(BuildingTransparent::kLayerNumber);
            const bool inTheWay = i < 20;
            house.GetTransform().SetPosition(inTheWay ? glm::vec3(0, 1, -1 - 0.5f * static_cast<float>(i))
                                                      : glm::vec3(spot(random), 0, spot(random)));
            house.AddComponent<host::BoxCollider>().size = glm::vec3(3, 3, 0.2f);
            auto& renderer = house.AddComponent<host::MeshRenderer>();
            renderer.materials.push_back(host::Material{"wall", "0/normal_diffuse_mat", {}, {}, {}});
            renderer.materials.push_back(host::Material{"roof", "Other/Roof", {}, {}, {}});
        }
        hero = &host::GameObject::Create("hero");
        rig = &host::GameObject::Create("rotateCamera");
        rig->GetTransform().SetPosition({0, 1, -12});
        camera = &rig->AddComponent<host::Camera>();
        fader = &rig->AddComponent<BuildingTransparent>();
        fader->targetObject = hero;
        fader->SetEnabled(false);
        rig->AddComponent<BloomEffect>().shader = "Custom/Bloom";
        rig->AddComponent<RadialBlurEffect>().shader = "Custom/RadialBlur";
        rig->AddComponent<WaterWaveEffect>().shader = "Custom/WaterWave";
        rig->AddComponent<PassthoughEffect>().shader = "Custom/Passthough";
        rig->AddComponent<DepthOfFiled>().shader = "Custom/DepthOfField";
        Step();
    }
    void Step() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }

    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject* hero = nullptr;
    host::GameObject* rig = nullptr;
    host::Camera* camera = nullptr;
    BuildingTransparent* fader = nullptr;
};

Town& TheTown() {
    static Town town;
    return town;
}

void BM_CameraFrame(benchmark::State& state) {
    Town& town = TheTown();
    for (auto _ : state) {
        town.fader->step();
        host::CameraDrawing::Render(*town.camera);
        host::Graphics::ClearBlits();
    }
}
BENCHMARK(BM_CameraFrame)->Unit(benchmark::kMicrosecond);

void BM_BareRayCasts(benchmark::State& state) {
    Town& town = TheTown();
    const std::uint32_t mask = host::Physics::LayerMask(BuildingTransparent::kLayerNumber);
    const glm::vec3 from = town.rig->GetTransform().Position();
    const glm::vec3 to = town.hero->GetTransform().Position() + glm::vec3(0, 1, 0);
    for (auto _ : state) {
        auto hits = host::Physics::RaycastAll(from, glm::normalize(to - from), glm::length(to - from), mask);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_BareRayCasts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_CameraFrame", "BM_BareRayCasts"}});
}
