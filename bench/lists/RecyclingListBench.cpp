// One render pass of a recycling list over 10,000 rows while the content scrolls: the pass tests
// every row's rectangle against the window and rebinds the cells of the rows that enter it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {

// Builds a small scene once per run, a 400 by 600 mask over a content object that carries the
// list, then times only the move of the content and a direct call to UpdateRender. The engine is
// never stepped, so no frame work enters the figure. The list holds shared Row records, and each
// RowCell reads its record back when it is bound.
struct Row {
    int n = 0;
};

class RowCell : public DynamicInfinityItem {
public:
    // Rows count from 0, so -1 marks a cell that has not been bound yet.
    int drawn = -1;

protected:
    void OnRenderer() override { drawn = GetData<Row>()->n; }
};

void BM_RenderPassWhileScrolling(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const float step = static_cast<float>(state.range(1));
    host::ManualClock clock;
    host::Engine engine(clock);
    // The name must match the type in the row template below, and must be registered before the
    // list makes its cells.
    host::Template::RegisterComponent("BenchRowCell", [](host::GameObject& object, const nlohmann::json&) {
        object.AddComponent<RowCell>();
    });

    host::GameObject& canvas = host::GameObject::Create("Canvas");
    canvas.AddComponent<host::RectTransform>();
    canvas.AddComponent<host::Canvas>();
    host::GameObject& mask = host::GameObject::Create("Mask", &canvas);
    mask.AddComponent<host::RectTransform>().SetSizeDelta({400, 600});
    host::GameObject& content = host::GameObject::Create("Content", &mask);
    auto& rect = content.AddComponent<host::RectTransform>();
    // Anchors and pivot at the top left make y = 0 the top of the list, and a growing y lifts the
    // content to show later rows.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    auto& list = content.AddComponent<DynamicInfinityListRenderer>();
    list.CellSize = {400, 80};
    list.SpacingSize = {0, 4};
    list.RenderTemplate = host::Template::Parse(R"({"name": "Row",
        "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0], "size": [400, 80]},
        "components": [{"type": "BenchRowCell"}]})");
    list.InitRendererList(nullptr, nullptr);
    std::vector<std::shared_ptr<Row>> records;
    for (int i = 0; i < rows; ++i) records.push_back(std::make_shared<Row>(Row{i}));
    list.SetDataProvider(MakeListRecords(records));

    // The furthest scroll that still fills the 600-high mask; beyond it the pass would be timed
    // over empty space.
    const float end = rows * list.GetBlockSizeY() - 600;
    float y = 0;
    for (auto _ : state) {
        y += step;
        if (y > end) y = 0;
        rect.SetAnchoredPosition({0, y});
        list.UpdateRender();
    }
    state.SetItemsProcessed(state.iterations() * rows);
    // Each run registers the cell type anew, so the registration is dropped at the end.
    host::Template::ResetComponentsForTests();
}
// Rows; pixels scrolled per pass (a slow drag, a fling).
BENCHMARK(BM_RenderPassWhileScrolling)->Args({10000, 7})->Args({10000, 90})->Args({100, 7});

}  // namespace
