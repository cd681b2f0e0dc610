// A full envelope list (17102) of 500 world envelopes read through the envelope decoder into the
// envelope model and then drawn on the list screen (the rows in view drawn, newest first, into the
// cells the list reuses), against the decode into the model alone: what drawing the list costs on
// top of taking it in. Then the drawing alone (the screen handed the model's list, and a frame) at
// 100, 500 and 5,000 envelopes: flat when the rows out of view cost nothing. The model hands the
// screen a copy of its list, made and, once replaced, let go outside the timing: both grow with the
// list by the screen's interface and belong to the model's side, measured apart.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/wire/ByteArray.h"
#include "features/chat/envelope/RedEnvelopeMessage.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/envelope/RedEnvelopeView.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kEnvelopes = 500;

// `count` envelope records, each with three takers; every fourth one already grabbed.
std::vector<std::uint8_t> EnvelopeList(int count = kEnvelopes) {
    ByteArray out;
    out.WriteShort(static_cast<std::int16_t>(count));
    for (int e = 1; e <= count; ++e) {
        out.WriteByte(0).WriteByte(e % 3 + 1).WriteLong(1000 + e).WriteString("侠客" + std::to_string(e));
        out.WriteRawVarint32(static_cast<std::uint32_t>(e)).WriteRawVarint32(0).WriteRawVarint32(1000);
        out.WriteString("乙").WriteRawVarint32(10).WriteString("甲").WriteRawVarint32(400);
        out.WriteString(e % 3 == 2 ? "芝麻" : "").WriteString("恭喜发财，大吉大利");
        out.WriteRawVarint32(e % 4 == 0 ? 1u : 0u).WriteString("甲|400,乙|10,丙|90");
        out.WriteRawVarint32(0).WriteRawVarint32(1).WriteLong(0);
    }
    return out.ToArray();
}

struct Model {
    Model() : engine(clock) {
        facade.RegisterProxy(std::make_unique<RedEnvelopeProxy>());
        proxy = facade.RetrieveProxy<RedEnvelopeProxy>();
    }
    host::ManualClock clock;
    host::Engine engine;
    QuietFacade facade;
    RedEnvelopeProxy* proxy = nullptr;
};

void BM_EnvelopeListDecodedAndDrawn(benchmark::State& state) {
    Model model;
    RedEnvelopeView& view = host::GameObject::Create("RedEnvelopeTemplate").AddComponent<RedEnvelopeView>();
    std::vector<std::uint8_t> bytes = EnvelopeList();
    std::size_t cells = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        Message::RedEnvelopeMessage::redPacketInfo(message);
        view.showRedEnvelope(model.proxy->getWorldRedEnveloped());
        cells = view.Cells().size();
        model.engine.Step();
        benchmark::DoNotOptimize(cells);
    }
    if (cells == 0 || cells > 16 || view.EnvelopeCount() != kEnvelopes)
        state.SkipWithError("the list drew the wrong cells");
    state.SetItemsProcessed(state.iterations() * kEnvelopes);
}
BENCHMARK(BM_EnvelopeListDecodedAndDrawn)->Unit(benchmark::kMicrosecond);

// The list screen redrawn from the model's list of n envelopes, then a frame.
void BM_EnvelopeListDrawn(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Model model;
    RedEnvelopeView& view = host::GameObject::Create("RedEnvelopeTemplate").AddComponent<RedEnvelopeView>();
    std::vector<std::uint8_t> bytes = EnvelopeList(count);
    ByteArray message = ByteArray::Borrow(bytes);
    Message::RedEnvelopeMessage::redPacketInfo(message);
    for (auto _ : state) {
        state.PauseTiming();
        auto list = model.proxy->getWorldRedEnveloped();
        std::shared_ptr<const std::vector<RedEnvelopeVO>> replaced = view.ShownList();
        state.ResumeTiming();
        view.showRedEnvelope(std::move(list));
        model.engine.Step();
        state.PauseTiming();
        replaced.reset();
        state.ResumeTiming();
    }
    if (view.EnvelopeCount() != static_cast<std::size_t>(count) || view.Cells().empty())
        state.SkipWithError("the list was not drawn");
    state.counters["envelopes"] = count;
}
BENCHMARK(BM_EnvelopeListDrawn)->Arg(100)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The model's side of a redraw: the copy of its list of n envelopes the screen is handed, and the
// release of the one it replaces.
void BM_EnvelopeListHandedOver(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Model model;
    std::vector<std::uint8_t> bytes = EnvelopeList(count);
    ByteArray message = ByteArray::Borrow(bytes);
    Message::RedEnvelopeMessage::redPacketInfo(message);
    std::optional<std::vector<RedEnvelopeVO>> held;
    for (auto _ : state) {
        held = model.proxy->getWorldRedEnveloped();
        benchmark::DoNotOptimize(held);
    }
    if (!held || held->size() != static_cast<std::size_t>(count)) state.SkipWithError("the copy is short");
    state.counters["envelopes"] = count;
}
BENCHMARK(BM_EnvelopeListHandedOver)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_EnvelopeListDecodedAlone(benchmark::State& state) {
    Model model;
    std::vector<std::uint8_t> bytes = EnvelopeList();
    std::size_t held = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        Message::RedEnvelopeMessage::redPacketInfo(message);
        held = model.proxy->listRedEnvelope ? model.proxy->listRedEnvelope->size() : 0;
        benchmark::DoNotOptimize(held);
    }
    if (held != kEnvelopes) state.SkipWithError("the model holds the wrong number of envelopes");
    state.SetItemsProcessed(state.iterations() * kEnvelopes);
}
BENCHMARK(BM_EnvelopeListDecodedAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_EnvelopeListDecodedAndDrawn", "BM_EnvelopeListDecodedAlone"},
                                  {"BM_EnvelopeListDrawn/500", "BM_EnvelopeListDrawn/100"},
                                  {"BM_EnvelopeListDrawn/5000", "BM_EnvelopeListDrawn/100"}});
}
