// A leaderboard answer of 100 rows (20600) decoded into the leaderboard model and drawn on the
// open screen (the podium, a hundred row views with their columns, the own lines), against
// reading the same bytes into their wire record alone: what drawing a board costs on top of
// taking the message in. The screen's atlases are there, as the game's art has them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "core/constants/NotificationConstant.h"
#include "core/wire/ByteArray.h"
#include "features/circle/leaderboard/RankItemVO.h"
#include "features/circle/leaderboard/RankMediator.h"
#include "features/circle/leaderboard/RankMessage.h"
#include "features/circle/leaderboard/RankProxy.h"
#include "features/circle/leaderboard/RankView.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace {

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

constexpr int kRows = 100;

void Text(ByteArray& out, const std::string& text) { out.WriteString(text); }

// Board 1 under filter 0: place 4, score 32, a hundred players.
std::vector<std::uint8_t> Answer() {
    ByteArray out;
    out.WriteInt(1);
    out.WriteInt(0);
    out.WriteInt(4);
    out.WriteLong(32);
    out.WriteShort(kRows);
    for (int i = 1; i <= kRows; ++i) {
        out.WriteInt(i);
        for (const std::string& text :
             {std::to_string(9000 + i), std::to_string(i % 3), "侠客<" + std::to_string(i) + ">",
              std::string("0"), std::to_string(i % 6 + 1), std::to_string(100 - i / 2), std::string("1"),
              std::to_string(i % 6 + 1), std::to_string(100 - i / 2), std::to_string(100000 - i * 37)})
            Text(out, text);
    }
    return out.ToArray();
}

// The school names, looked up for every row, from the language table the game ships with.
void WriteLocalization() {
    std::string texts;
    for (int clan = 1; clan <= 6; ++clan)
        texts += "<TextKey name=\"Clan" + std::to_string(clan) + "\"><CN>门派" + std::to_string(clan) +
                 "</CN></TextKey>";
    host::BundleWriter writer;
    writer.Add("LocalizationText.xml", "<Localization><Texts>" + texts + "</Texts></Localization>");
    std::string error;
    if (!writer.Write(host::BundleRegistry::Folder() / LocalizationText::kBundle, error)) std::abort();
}

struct Client {
    host::ManualClock clock;
    host::Engine engine{clock};
    std::unique_ptr<BenchFacade> facade;

    Client() {
        host::Log::ResetForTests();
        WriteBenchTables(
            "bench_rank_answer",
            {{"Config/Normal/Rank.xml",
              R"(<RECORDS><R id="1" type="1" rankId="1" typeName="个人排行" name="等级榜" subType="全部" total="0" description="排名|名字|门派|等级|战力" myRankDescription="我的排名:" myScoreDescription="我的等级:" helpDescription="" isCareer="0"/></RECORDS>)"}});
        // The screen's atlases, as the game's art holds them: a sprite the art lacks would be
        // looked for on disk at every row.
        host::Resources::Instance().AddAtlas("SpriteSheet/rank_ui",
                                             {"rank1", "rank2", "rank3", "camp_1", "camp_2", "guildRand1"});
        host::Resources::Instance().AddAtlas("main_ui", {"levelcbg", "PetLvAndHealthPointBG"});
        WriteLocalization();
        UIRoot::Build();
        facade = std::make_unique<BenchFacade>();
        facade->RegisterProxy(std::make_unique<RankProxy>());
        facade->RegisterMediator(std::make_unique<RankMediator>());
        facade->SendNotification(NotificationConstant::OPEN_RANK);
        for (int i = 0; i < 300 && !UIManager::GetUI(RankView::kAssetName); ++i) Frame();
    }
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
};

void BM_AnswerDecodedAndDrawn(benchmark::State& state) {
    Client client;
    std::vector<std::uint8_t> bytes = Answer();
    const auto* view = dynamic_cast<RankView*>(UIManager::GetUI(RankView::kAssetName));
    if (!view) {
        state.SkipWithError("the leaderboard did not open");
        return;
    }
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        Message::RankMessage::GetRankList(message);
        benchmark::DoNotOptimize(view->AdditionalInfo1->text.size());
    }
    if (view->RankListParent->ChildCount() != kRows || RankProxy::Current()->rankVo.rankList.size() != kRows)
        state.SkipWithError("wrong board");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AnswerDecodedAndDrawn)->Unit(benchmark::kMicrosecond);

void BM_AnswerDecodedBare(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = Answer();
    std::size_t rows = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        const RankVO answer = RankVO::Read(message);
        rows = answer.rankList.size();
        benchmark::DoNotOptimize(rows);
    }
    if (rows != kRows) state.SkipWithError("wrong number of rows");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AnswerDecodedBare)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_AnswerDecodedAndDrawn", "BM_AnswerDecodedBare"}});
}
