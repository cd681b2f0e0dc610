// The skill buttons' 180-segment disc: the whole rebuild through the widget mesh hook, against
// filling the same 724 vertices into a plain array.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/widget/CircleImage.h"

namespace {

void BM_DiscThroughMeshHook(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    host::GameObject& object = host::GameObject::Create("Skill");
    // The array loop below hard-codes this size as a radius of 50 and a uv divisor of 100, so a
    // new size has to be changed there too.
    object.AddComponent<host::RectTransform>().SetSizeDelta({100, 100});
    auto& image = object.AddComponent<CircleImage>();
    image.sprite = {"SpriteSheet/skill", "icon"};
    image.setSegments(180);
    for (auto _ : state) {
        // Marked stale on every pass, so that GetMesh has a disc to rebuild and not a finished one
        // to hand back.
        image.SetVerticesDirty();
        benchmark::DoNotOptimize(image.GetMesh().currentVertCount());
    }
}
BENCHMARK(BM_DiscThroughMeshHook);

void BM_DiscIntoArray(benchmark::State& state) {
    // 181 rounds of four vertices: the loop below counts from 0 to 180 inclusive.
    std::array<host::UIVertex, 724> vertices{};
    for (auto _ : state) {
        const float step = 2 * static_cast<float>(M_PI) / 180;
        float angle = 0;
        glm::vec2 previous{0, 0};
        for (int i = 0; i <= 180; ++i) {
            const glm::vec2 rim{-50 * std::cos(angle), -50 * std::sin(angle)};
            // In round 0 the previous point is still the centre, so that quad has no area; round
            // 180 comes back to the starting angle and closes the disc.
            const glm::vec2 points[4] = {previous, rim, {0, 0}, {0, 0}};
            for (int k = 0; k < 4; ++k) {
                host::UIVertex& v = vertices[static_cast<size_t>(i * 4 + k)];
                v.position = {points[k], 0};
                // Moves -50..50 to 0..1: the first rim point (-50, 0) gets uv (0, 0.5).
                v.uv0 = {0.5f + points[k].x / 100, 0.5f + points[k].y / 100};
            }
            previous = rim;
            angle += step;
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DiscIntoArray);

}  // namespace
