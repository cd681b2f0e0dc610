// Model and map templates come from bundles: any text must either be refused with a reason or build
// an object tree, and a tree's ground must bake or be refused, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/anim/ModelTemplate.h"
#include "host/log/Log.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ManualClock clock;
    static host::Engine engine(clock);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    host::ModelTemplate::ParseOverride(text, error);
    if (auto parsed = host::ModelTemplate::Parse(text, error)) {
        host::GameObject& made = parsed->Instantiate(nullptr);
        const auto triangles = host::Physics::CollectTriangles(host::Physics::kAllLayers);
        // Only small grounds: the fuzzer's time goes to the parser, not to baking.
        if (triangles.size() <= 300) {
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
