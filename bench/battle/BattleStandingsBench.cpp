// The battlefield standings as the main screen shows them: a statistics message (19479) of 30
// players decoded into the battle model and the standings list redrawn from it (ten rows in view,
// each with its name, camp mark, career and three numbers), against the decode alone, in the same
// run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/wire/ByteArray.h"
#include "features/battle/arena/QOVActivityBattleHSZDInfo.h"
#include "features/battle/arena/QOVActivityBattleMessage.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "features/battle/arena/QOVActivityBattleRecords.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {

constexpr int kPlayers = 30;

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// The values come from remainders of i, so the bytes are the same in every run: i = 7 gives {2,
// "玩家7", 2, 7, 0, 191}. Both benchmarks decode this same body.
std::vector<std::uint8_t> Body() {
    Message::MingGuangInfoListRecord record{3, 2, 150, {}};
    for (int i = 0; i < kPlayers; ++i)
        record.players.push_back(
            {1 + i % 2, "玩家" + std::to_string(i), 1 + i % 6, i % 9, i % 7, 100 + i * 13});
    ByteArray out;
    record.Write(out);
    return out.ToArray();
}

// The row's size equals the list's CellSize below, and the type under its components must equal
// QOVActivityBattleHSZDInfo::kType, the name the component is registered by.
constexpr const char* kRow = R"({"name": "Row",
    "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0], "size": [400, 40]},
    "components": [{"type": "QOVActivityBattleHSZDInfo"}],
    "children": [
        {"name": "img_red", "rect": {}, "components": [{"type": "Image"}]},
        {"name": "img_blue", "rect": {}, "components": [{"type": "Image"}]},
        {"name": "txt_name", "rect": {}, "components": [{"type": "Text"}]},
        {"name": "txt_job", "rect": {}, "components": [{"type": "Text"}]},
        {"name": "txt_jiBaiNum", "rect": {}, "components": [{"type": "Text"}]},
        {"name": "txt_zhuGongNum", "rect": {}, "components": [{"type": "Text"}]},
        {"name": "txt_gongXianValue", "rect": {}, "components": [{"type": "Text"}]}]})";

void BM_DecodeAndRedraw(benchmark::State& state) {
    host::ManualClock clock;
    // Set up before any game object is created, and declared after the clock it is given, so it is
    // destroyed before that clock.
    host::Engine engine(clock);
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<QOVActivityBattleProxy>());
    host::Template::RegisterComponent(QOVActivityBattleHSZDInfo::kType,
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<QOVActivityBattleHSZDInfo>();
                                      });
    host::GameObject& canvas = host::GameObject::Create("Canvas");
    canvas.AddComponent<host::RectTransform>();
    canvas.AddComponent<host::Canvas>();
    host::GameObject& mask = host::GameObject::Create("Mask", &canvas);
    // The mask is 400 high and a cell 40, so 400 / 40 = 10 rows fill the view while the list holds
    // 30 records.
    mask.AddComponent<host::RectTransform>().SetSizeDelta({400, 400});
    host::GameObject& content = host::GameObject::Create("Content", &mask);
    auto& rect = content.AddComponent<host::RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    auto& list = content.AddComponent<DynamicInfinityListRenderer>();
    list.CellSize = {400, 40};
    list.RenderTemplate = host::Template::Parse(kRow);
    list.InitRendererList(nullptr, nullptr);

    const std::vector<std::uint8_t> body = Body();
    // Current() is given no facade, so the proxy has to be registered before this call.
    QOVActivityBattleProxy* model = QOVActivityBattleProxy::Current();
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(body);
        QOVActivityBattleMessage::MingGuangInfoList(msg);
        list.SetDataProvider(MakeListRecords(*model->mingGuangList));
        // The redraw is called directly and the engine is not stepped in this benchmark, so no
        // other frame work enters the time.
        list.UpdateRender();
        benchmark::DoNotOptimize(model->mingGuangList->data());
    }
    // Exactly 30 after many rounds also shows that each message replaces the list: rows added to
    // the old ones would pass 30 in the second round.
    if (!model->mingGuangList || model->mingGuangList->size() != kPlayers) state.SkipWithError("not 30 rows");
    state.SetItemsProcessed(state.iterations() * kPlayers);
    // The registration is static and outlives this call. The library may run the function several
    // times while it settles on an iteration count, so each run ends by clearing what it
    // registered.
    host::Template::ResetComponentsForTests();
}
BENCHMARK(BM_DecodeAndRedraw)->Unit(benchmark::kMicrosecond);

// It takes the same decoding steps as above with no engine or list, so the time the other
// benchmark needs beyond this one goes to building the list records and redrawing.
void BM_DecodeAlone(benchmark::State& state) {
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<QOVActivityBattleProxy>());
    const std::vector<std::uint8_t> body = Body();
    QOVActivityBattleProxy* model = QOVActivityBattleProxy::Current();
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(body);
        QOVActivityBattleMessage::MingGuangInfoList(msg);
        benchmark::DoNotOptimize(model->mingGuangList->data());
    }
    if (!model->mingGuangList || model->mingGuangList->size() != kPlayers) state.SkipWithError("not 30 rows");
    state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_DecodeAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

// The strings must match the registered function names. A ratio of 3 would mean that the redraw
// part costs twice as much as the decode.
int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_DecodeAndRedraw", "BM_DecodeAlone"}});
}
