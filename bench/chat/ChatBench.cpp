// 10,000 world lines (30000) from other players through the chat's whole road: the decoder and the
// one intake into the line store, the sensitive-word filter over a list of 5,000 words, and the
// rich-text layout of each line with its emotion picture; against building the same lines' strings
// alone (the text as it arrives and the line as drawn). What the model, the filter and the layout
// cost on top of the strings.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/data/StaticDataManager.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatMessage.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/MaskWord.h"
#include "features/chat/TextPic.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "role/RoleInfoProxy.h"

namespace {

// Times the handling of encoded chat lines and, separately, the building of their strings. Both
// benchmarks draw on the same Text and Name generators, so they work on the same characters. The
// measured one sets up tables, emotion frames and proxies first, then hands each encoded line to
// the static gmChat handler, reads the result back from the end of the ChatProxy list, masks it
// and lays it out. Setup failures abort or skip the run, so no time is reported for a half-built
// chat.
class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kLines = 10000;
constexpr int kWords = 5000;

// A word no line holds: every line is searched for all of them.
std::string Word(int i) { return "禁词" + std::to_string(i) + "号"; }

void WriteTables() {
    // A static initialised by a lambda runs once per process, however many times the library calls
    // the benchmark to settle its iteration count.
    static const bool written = [] {
        // mkdtemp overwrites the six X in place, so the string must be writable and afterwards
        // holds the real folder name used below.
        std::string pattern = (std::filesystem::temp_directory_path() / "chat_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::string words;
        // The comma goes only between words: "禁词0号,禁词1号". The closing 号 keeps word 1 from being a
        // prefix of word 10.
        for (int i = 0; i < kWords; ++i) words += (i ? "," : "") + Word(i);
        host::BundleWriter writer;
        writer.Add("Config/Normal/Chat.xml",
                   R"(<RECORDS><R id="1011" chatName="世界" interval="10" lv="10"/></RECORDS>)");
        writer.Add(
            "Config/Normal/SystemParam.xml",
            R"(<RECORDS><R id="190" name="" param="0|0|0|0|0|1002"/><R id="303" name="" param="500"/></RECORDS>)");
        writer.Add("Config/Normal/MaskWord.xml",
                   "<RECORDS><R id=\"1\" name=\"\" content=\"" + words + "\"/></RECORDS>");
        std::string error;
        if (!writer.Write(std::filesystem::path(pattern) / StaticDataManager::kNormalBundle, error))
            std::abort();
        // The folder has to be set after the bundle is written there and before Load looks it up
        // by name.
        host::BundleRegistry::SetFolder(pattern);
        if (!host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) std::abort();
        return true;
    }();
    (void)written;
}

// Each text carries exactly one emotion code, #12, and the picture count checked after the run
// depends on that.
std::string Text(int i) { return "第" + std::to_string(i) + "句：江湖路远，后会有期#12"; }
std::string Name(int i) { return "侠客" + std::to_string(i % 100); }

// The body of line i: sender, id, clan, gender, level, faction, channel, text, no voice.
std::vector<std::uint8_t> Line(int i) {
    ByteArray out;
    out.WriteString(Name(i)).WriteLong(1000 + i % 100);
    out.WriteRawVarint32(1).WriteRawVarint32(1).WriteRawVarint32(30).WriteRawVarint32(0);
    // 1011 is the id of the channel row written by WriteTables; the two must change together.
    out.WriteRawVarint32(1011).WriteString(Text(i)).WriteRawVarint32(0);
    return out.ToArray();
}

std::vector<std::vector<std::uint8_t>> Lines() {
    std::vector<std::vector<std::uint8_t>> lines;
    for (int i = 0; i < kLines; ++i) lines.push_back(Line(i));
    return lines;
}

void BM_LinesThroughIntakeStoreFilterAndLayout(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    WriteTables();
    host::Resources::Instance().AddAtlas("SpriteSheet/chat_emotion", ChatProxy::EmotionFrameNames());
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<ChatProxy>());
    // Sender ids run from 1000 to 1099, so 2 matches none of them and no line counts as the
    // player's own.
    facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = 2;
    ChatProxy& chat = *facade.RetrieveProxy<ChatProxy>();
    const MaskWord& filter = MaskWord::Instance();
    // A shorter list would make the filter look cheaper than it is, so the run is skipped instead.
    if (!filter.WordList() || filter.WordList()->size() != kWords) {
        state.SkipWithError("the word list did not load");
        return;
    }
    host::GameObject& object = host::GameObject::Create("Line");
    object.AddComponent<host::RectTransform>().SetSizeDelta({400, 60});
    object.AddComponent<host::Text>().fontSize = 20;
    TextPic& pic = object.AddComponent<TextPic>();
    // Encoded before the loop, so writing the bytes is not timed.
    std::vector<std::vector<std::uint8_t>> lines = Lines();
    std::size_t pictures = 0;
    for (auto _ : state) {
        // Reset on each pass, so the final check compares one pass's count with kLines, not the
        // sum over all iterations.
        pictures = 0;
        for (std::vector<std::uint8_t>& bytes : lines) {
            ByteArray message = ByteArray::Borrow(bytes);
            Message::ChatMessage::gmChat(message);
            // Relies on the line just taken in being the last one; the reference is used up before
            // the next gmChat call can change the list.
            const ChatVO& stored = chat.chatPoList->back();
            const std::string masked = filter.MaskWords(stored.message);
            pic.SetText(chat.SendStr(stored.senderName + ": " + masked));
            pictures += pic.Pictures().size();
        }
        benchmark::DoNotOptimize(pictures);
    }
    if (pictures != static_cast<std::size_t>(kLines)) state.SkipWithError("a line lost its emotion");
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_LinesThroughIntakeStoreFilterAndLayout)->Unit(benchmark::kMillisecond);

void BM_LineStringsAlone(benchmark::State& state) {
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (int i = 0; i < kLines; ++i) {
            const std::string text = Text(i);
            const std::string drawn = Name(i) + ": " + text;
            total += drawn.size();
            // Keeps the compiler from dropping a string whose characters nothing else reads.
            benchmark::DoNotOptimize(drawn.data());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_LineStringsAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_LinesThroughIntakeStoreFilterAndLayout", "BM_LineStringsAlone"}});
}
