// A full mailbox (17000, 99 mails, the box's cap) read through the mail decoder into the mail model
// and then drawn on the mail panel (the rows in view drawn into the cells the list reuses), against
// the read into the model alone: what drawing the list costs on top of taking it in. Then the drawing
// alone (the panel handed the model's box, and a frame) at 10 and 99 mails: flat when the rows out
// of view cost nothing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/wire/ByteArray.h"
#include "features/friends/mail/MailFunctionMessage.h"
#include "features/friends/mail/MailFunctionProxy.h"
#include "features/friends/mail/MailFunctionView.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kMails = static_cast<int>(MailFunctionProxy::MailMaxCount);

// `count` mails, every third with two attachments waiting, every other one unread.
std::vector<std::uint8_t> Box(int count = kMails) {
    ByteArray out;
    out.WriteShort(static_cast<std::int16_t>(count));
    for (int m = 1; m <= count; ++m) {
        out.WriteRawVarint32(static_cast<std::uint32_t>(m)).WriteString("系统邮件" + std::to_string(m));
        out.WriteString("少侠，这是你的奖励，请查收。");
        out.WriteString(m % 3 == 0 ? "20001|5|1,20002|1|0" : "");
        out.WriteByte(m % 3 == 0 ? 0 : 1).WriteByte(m % 2);
        out.WriteRawVarint32(1700000000u + static_cast<std::uint32_t>(m))
            .WriteRawVarint32(m % 5 == 0 ? 1u : 0u);
    }
    return out.ToArray();
}

struct Model {
    Model() : engine(clock) {
        facade.RegisterProxy(std::make_unique<MailFunctionProxy>());
        proxy = facade.RetrieveProxy<MailFunctionProxy>();
    }
    host::ManualClock clock;
    host::Engine engine;
    QuietFacade facade;
    MailFunctionProxy* proxy = nullptr;
};

void BM_MailBoxReadAndDrawn(benchmark::State& state) {
    Model model;
    MailFunctionView& view = host::GameObject::Create("MailFunctionView").AddComponent<MailFunctionView>();
    std::vector<std::uint8_t> bytes = Box();
    std::size_t rows = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        Message::MailFunctionMessage::LoadAllMail(message);
        view.RefreshMailAndTemplate(model.proxy->M_MailGroup());
        rows = view.Rows().size();
        model.engine.Step();
        benchmark::DoNotOptimize(rows);
    }
    if (rows == 0 || rows > MailFunctionView::kRowsInView + 1 || view.MailCount() != kMails)
        state.SkipWithError("the list drew the wrong rows");
    state.SetItemsProcessed(state.iterations() * kMails);
}
BENCHMARK(BM_MailBoxReadAndDrawn)->Unit(benchmark::kMicrosecond);

// The panel redrawn from the model's box of n mails, then a frame.
void BM_MailBoxDrawn(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Model model;
    MailFunctionView& view = host::GameObject::Create("MailFunctionView").AddComponent<MailFunctionView>();
    std::vector<std::uint8_t> bytes = Box(count);
    ByteArray message = ByteArray::Borrow(bytes);
    Message::MailFunctionMessage::LoadAllMail(message);
    for (auto _ : state) {
        view.RefreshMailAndTemplate(model.proxy->M_MailGroup());
        model.engine.Step();
    }
    if (view.MailCount() != static_cast<std::size_t>(count) || view.Rows().empty())
        state.SkipWithError("the list was not drawn");
    state.counters["mails"] = count;
}
BENCHMARK(BM_MailBoxDrawn)->Arg(10)->Arg(kMails)->Unit(benchmark::kMicrosecond);

void BM_MailBoxReadAlone(benchmark::State& state) {
    Model model;
    std::vector<std::uint8_t> bytes = Box();
    std::size_t held = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        Message::MailFunctionMessage::LoadAllMail(message);
        held = model.proxy->M_MailGroup().size();
        benchmark::DoNotOptimize(held);
    }
    if (held != kMails) state.SkipWithError("the model holds the wrong number of mails");
    state.SetItemsProcessed(state.iterations() * kMails);
}
BENCHMARK(BM_MailBoxReadAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(
        argc, argv,
        {{"BM_MailBoxReadAndDrawn", "BM_MailBoxReadAlone"}, {"BM_MailBoxDrawn/99", "BM_MailBoxDrawn/10"}});
}
