/*
 * Measures what a grid screen costs to open and destroy, and what a hit test costs while one is
 * up. ScreenText writes the screen as a JSON template, which is added to Resources under a path,
 * and UIManager::ShowUI opens it by that path. Stage holds the clock and engine and resets the
 * shared log, tween, resource and UI state before it builds the UI root, so a benchmark has to
 * create its Stage before it adds a template or shows a view.
 */
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "host/log/Log.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/UIViewLoader.h"

namespace {

class BenchView : public BaseUIView {};

// A screen of rows x columns cells, each a button with an icon and a label: 3 widgets a cell.
std::string ScreenText(const std::string& name, int rows, int columns) {
    nlohmann::json cells = nlohmann::json::array();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Cells of 60 x 30 stand 64 and 34 apart, so neighbours never overlap. With 20 columns
            // x runs from -600 to 616, and with 20 rows y runs from 330 down to -316.
            cells.push_back(
                {{"name", "Cell" + std::to_string(r) + "_" + std::to_string(c)},
                 {"widgets", {"Button"}},
                 {"text", "格子"},
                 {"rect", {{"size", {60, 30}}, {"position", {-600 + c * 64, 330 - r * 34}}}},
                 {"children",
                  {{{"name", "Icon"}, {"widgets", {"Image"}}, {"sprite", "SpriteSheet/icon:item"}}}}});
        }
    }
    // Anchors from 0 to 1 with a size of zero stretch the root over its parent. The component type
    // has to be the string under which Stage registers BenchView.
    nlohmann::json root = {{"name", name},
                           {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                           {"widgets", {"Image"}},
                           {"components", {{{"type", "BenchView"}, {"uiAssetName", name}}}},
                           {"children", cells}};
    return root.dump();
}

// The clock is declared before the engine because the engine is constructed from it.
struct Stage {
    host::ManualClock clock;
    host::Engine engine{clock};
    Stage() {
        host::Log::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        UIManager::ResetForTests();
        UIViewLoader::RegisterView<BenchView>("BenchView");
        UIRoot::Build();
    }
    // Time moves on before the step, so each step sees a frame of 1/30 second.
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
};

// Opening a screen of a few hundred widgets from its template, then destroying it.
void BM_OpenAndCloseScreen(benchmark::State& state) {
    Stage stage;
    // The argument is the number of rows; the columns stay at 20.
    const int rows = static_cast<int>(state.range(0));
    host::Resources::Instance().Add("UI/Bench/Grid", ScreenText("Grid", rows, 20));
    for (auto _ : state) {
        BaseUIView* view = UIManager::ShowUI("UI/Bench/Grid", CanvasLayerOption::Game, true, false, false);
        benchmark::DoNotOptimize(view);
        UIManager::HideUI("Grid", true, false);
        stage.Frame();  // the destroy happens at the end of the frame
    }
    // Three widgets a cell and one for the root's image: 5 rows give 301, 10 rows give 601.
    state.SetLabel(std::to_string(rows * 20 * 3 + 1) + " widgets");
}
BENCHMARK(BM_OpenAndCloseScreen)->Arg(5)->Arg(10);

// Hit tests over a canvas full of widgets, at points spread over the whole screen.
void BM_HitTestFullCanvas(benchmark::State& state) {
    Stage stage;
    host::Resources::Instance().Add("UI/Bench/Grid", ScreenText("Grid", 20, 20));
    UIManager::ShowUI("UI/Bench/Grid", CanvasLayerOption::Game, true, false, false);
    int i = 0;
    for (auto _ : state) {
        // x covers -640..639 and y covers -360..359. 37 shares no factor with 1280 nor 53 with
        // 720, so the points repeat only after 11520 tests; i = 35 gives (-625, 55).
        const glm::vec2 point(static_cast<float>((i * 37) % 1280 - 640),
                              static_cast<float>((i * 53) % 720 - 360));
        benchmark::DoNotOptimize(host::EventSystem::RaycastAll(point));
        ++i;
    }
    state.SetLabel("1201 widgets");
}
BENCHMARK(BM_HitTestFullCanvas);

}  // namespace
