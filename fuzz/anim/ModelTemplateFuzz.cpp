// Model and map templates come from bundles, scenes and animator controllers from the package: any
// text must either be refused with a reason or build an object tree (or a controller that runs),
// and a tree's ground must bake or be refused, never crash. Every input meets a fresh process and
// engine, so that a find replays from its one file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FreshProcess.h"
#include "host/anim/Animator.h"
#include "host/anim/ModelTemplate.h"
#include "host/anim/SceneData.h"
#include "host/log/Log.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"

namespace {

bool WithinBakingReach(const std::vector<glm::vec3>& corners) {
    constexpr float kReach = 200.0f;
    for (const glm::vec3& corner : corners)
        if (!(std::abs(corner.x) <= kReach && std::abs(corner.y) <= kReach && std::abs(corner.z) <= kReach))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine(clock);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    host::ModelTemplate::ParseOverride(text, error);
    if (auto controller = host::ModelTemplate::ParseController(text, error)) {
        host::GameObject& animated = host::GameObject::Create("Animated");
        auto& animator = animated.AddComponent<host::Animator>();
        animator.SetRuntimeController(controller);
        for (const auto& transition : controller->transitions) animator.SetTrigger(transition.parameter);
        animator.Advance(0.5f);
        animator.Advance(5.0f);
        host::Engine::DestroyImmediate(animated);
    }
    if (auto scene = host::SceneData::Parse(text, error)) {
        host::Scene& active = *engine.Scenes().GetActiveScene();
        scene->Build(active);
        for (host::GameObject* root : active.GetRootGameObjects()) host::Engine::DestroyImmediate(*root);
    }
    if (auto parsed = host::ModelTemplate::Parse(text, error)) {
        host::GameObject& made = parsed->Instantiate(nullptr);
        const auto triangles = host::Physics::CollectTriangles(host::Physics::kAllLayers);
        // Only small grounds, in corners and in extent: the fuzzer's time goes to the parser, not to
        // baking (a long strip of few corners takes the baker many seconds).
        if (triangles.size() <= 300 && WithinBakingReach(triangles)) {
            host::NavMeshBuildSettings coarse;
            coarse.cellSize = 0.5f;
            coarse.cellHeight = 0.2f;
            auto mesh = host::NavMesh::Build(triangles, coarse);
            if (mesh) {
                host::NavMeshPath path;
                mesh->CalculatePath({0, 0, 0}, {5, 0, 5}, path);
                host::NavMeshHit hit;
                mesh->FindClosestEdge({0, 0, 0}, hit);
            }
        }
        host::Engine::DestroyImmediate(made);
    }
    host::Log::Pump();
    return 0;
}
