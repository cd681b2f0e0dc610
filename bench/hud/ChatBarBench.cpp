// The chat bar under a busy world channel: 1,000 lines shown one after the other with their
// objects, heights, culling and scrolling, against building the same 1,000 line texts alone, and
// how many times the second the first costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/FrameSummaryReporter.h"
#include "features/chat/ChatVO.h"
#include "features/chat/RegisterChatClasses.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "hud/RegisterHudClasses.h"
#include "hud/chat/ChatBarText.h"
#include "hud/chat/MainUIChatBarView.h"

namespace {

// Both benchmarks take their messages from here, so they handle the same 1,000 texts. One passes
// them to a live chat bar and then steps the engine, the other calls ChatBarText::Build and drops
// the result. main runs them through a FrameSummaryReporter, asks it for the two times by
// benchmark name and prints their ratio, once by elapsed and once by processor time.
std::vector<ChatVO> Lines() {
    std::vector<ChatVO> lines;
    const int channels[] = {1011, 1012, 1015, 1017, 1019, 1018};
    for (int i = 0; i < 1000; ++i) {
        ChatVO vo;
        vo.channelId = channels[i % 6];
        vo.senderId = 100000 + i;
        vo.senderName = "侠客" + std::to_string(i);
        // A colour tag and an inline picture give each line markup to handle, and the number keeps
        // the texts distinct.
        vo.messageColor1 = "今晚一起去<color=#ff0000>副本</color>吗<quad name=12 x=23 y=23 width=1.3/>第" +
                           std::to_string(i) + "条";
        vo.chatShowType = 1;
        lines.push_back(std::move(vo));
    }
    return lines;
}

void BM_ThousandLinesWithLayout(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
    // The components are registered before the template that uses them is loaded and instantiated.
    RegisterChatLineComponents();
    RegisterChatBarComponents();
    auto layout = host::Resources::Instance().LoadTemplate("UI/MainUI/CenterBottom");
    if (!layout) {
        state.SkipWithError("no CenterBottom template");
        return;
    }
    // The bar is made once, outside the timing, so from the second iteration on new lines meet a
    // bar filled by the one before.
    MainUIChatBarView* bar = layout->Instantiate(nullptr).GetComponent<MainUIChatBarView>();
    const std::vector<ChatVO> lines = Lines();
    for (auto _ : state) {
        for (const ChatVO& vo : lines) bar->addChat(vo);
        engine.Step();  // the dropped lines are destroyed at the end of the frame
    }
    // Counting lines, not iterations, puts both benchmarks on the same footing per line.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_ThousandLinesWithLayout)->Unit(benchmark::kMillisecond);

void BM_ThousandLineStrings(benchmark::State& state) {
    const std::vector<ChatVO> lines = Lines();
    for (auto _ : state) {
        for (const ChatVO& vo : lines) benchmark::DoNotOptimize(ChatBarText::Build(vo));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_ThousandLineStrings)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameSummaryReporter reporter("lines");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The figures exist only after the run, and the names have to match the benchmark functions.
    const auto shown = reporter.MicrosPerFrameOf("BM_ThousandLinesWithLayout");
    const auto built = reporter.MicrosPerFrameOf("BM_ThousandLineStrings");
    // Without both figures, or with a zero divisor, no ratio is printed. 400 over 20 microseconds
    // would print 20.0.
    if (shown && built && *built > 0)
        std::printf("showing a line in the chat bar over building its text: %.1f\n", *shown / *built);
    const auto shownCpu = reporter.CpuMicrosPerFrameOf("BM_ThousandLinesWithLayout");
    const auto builtCpu = reporter.CpuMicrosPerFrameOf("BM_ThousandLineStrings");
    if (shownCpu && builtCpu && *builtCpu > 0)
        std::printf("the same in processor time: %.1f\n", *shownCpu / *builtCpu);
    benchmark::Shutdown();
    return 0;
}
