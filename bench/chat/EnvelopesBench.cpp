// A full envelope list (17102) of 500 world envelopes read through the envelope decoder into the
// envelope model and then drawn on the list screen (one cell per envelope, newest first, the old
// cells destroyed at the frame's end), against the decode into the model alone: what drawing the
// list costs on top of taking it in.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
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

// 500 envelope records, each with three takers; every fourth one already grabbed.
std::vector<std::uint8_t> EnvelopeList() {
    ByteArray out;
    out.WriteShort(kEnvelopes);
    for (int e = 1; e <= kEnvelopes; ++e) {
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
    if (cells != kEnvelopes) state.SkipWithError("the list drew the wrong number of cells");
    state.SetItemsProcessed(state.iterations() * kEnvelopes);
}
BENCHMARK(BM_EnvelopeListDecodedAndDrawn)->Unit(benchmark::kMicrosecond);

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
                                 {{"BM_EnvelopeListDecodedAndDrawn", "BM_EnvelopeListDecodedAlone"}});
}
