// A frame with the boss window's per-frame updater (the selected boss's show window, its fight
// report and hit-point bar) and the HUD's boss bar (the guilds sorted by damage, the top four and
// the own guild drawn) over a report of 40 guilds, against the same frame with both closed, in the
// same run. Prints the frame's cost over the closed frame's.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/BaselineRatioReporter.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/bosschallenge/ChallengeBossPo.h"
#include "features/dungeons/bosschallenge/FightBossInfo.h"
#include "features/dungeons/bosschallenge/FightBossMainMediator.h"
#include "features/dungeons/bosschallenge/FightBossMessage.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"

namespace fs = std::filesystem;

namespace {

// A bundle of three small tables is written and loaded, one encoded report is put through the
// message handler, and both views are built over the result. The benchmarks then only switch those
// views on or off and step frames, so decoding and setup stay out of the timing. They share one
// static Fight, which is why each sets the open state before its loop. Setup has to run in order:
// tables and proxies first, then the report, then the views that draw from it.
constexpr int kGuilds = 40;
constexpr std::int32_t kDungeon = 9101;

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// 20215 of the boss dungeon: 40 guilds with different damages, the own guild (12) among them.
std::vector<std::uint8_t> Report() {
    // The writes follow the order in which the report is read, so moving one shifts everything
    // after it. Each short is a count of the records behind it: one dungeon here, then kGuilds
    // guilds further down.
    ByteArray out;
    out.WriteShort(1);
    out.WriteRawVarint32(kDungeon);
    out.WriteLong(150000);
    out.WriteRawVarint32(120);
    out.WriteByte(1);
    out.WriteShort(kGuilds);
    for (int i = 0; i < kGuilds; ++i) {
        out.WriteLong(i + 1);
        out.WriteString("帮会" + std::to_string(i + 1));
        // Since 5003 is prime and does not divide 7919, the 40 damages all differ and the order by
        // damage has no ties. Guild 1 gets 1000, guild 2 gets 3916 and guild 3 gets 1829. The own
        // guild, 12, gets 3058 and stands behind guilds 2, 4, 6, 7 and 9, so it falls outside the
        // top four.
        out.WriteLong(1000 + (i * 7919) % 5003);
    }
    return out.ToArray();
}

struct Fight {
    Fight() : engine(clock) {
        // The process id keeps two runs at the same time from writing into, or deleting, each
        // other's folder.
        folder = fs::temp_directory_path() / ("bench_fightboss_frame_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        host::BundleRegistry::SetFolder(folder);
        host::BundleWriter writer;
        writer.Add("Config/Normal/ChallengeBoss.xml",
                   R"(<RECORDS><R id="1" dungeonId="9101" name="赤炎魔" needLv="1" awardPreview="1|1" )"
                   R"(showNpcId="7101" showHead="h" showTime="0|0" position="0,0,0" rotation="0,0,0" )"
                   R"(scale="1,1,1"/></RECORDS>)");
        writer.Add("Config/Normal/Dungeon.xml",
                   R"(<RECORDS><R id="9101" name="炎魔洞" type="5" limitTime="86399000"/></RECORDS>)");
        writer.Add("Config/Normal/NewMonster.xml",
                   R"(<RECORDS><R id="7101" name="赤炎魔" model="7101" batAttrExp="6|300000"/></RECORDS>)");
        std::string error;
        // Loading is tried only after a successful write. Later steps can turn ready false but
        // never true again.
        ready = writer.Write(folder / StaticDataManager::kNormalBundle, error) &&
                host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<MainDungeonProxy>());
        facade.RegisterProxy(std::make_unique<FightBossProxy>());
        // Guild 12 must be among the report's ids 1 to 40, and the dungeon set below must be the
        // one the report names.
        RoleInfoProxy::Current()->roleBaseInfo().guildId = 12;
        MainDungeonProxy::Current()->SetDungeonID(kDungeon);
        GameApp::SetCurrentTime(1'780'000'000'000);
        std::vector<std::uint8_t> bytes = Report();
        ByteArray message = ByteArray::Borrow(bytes);
        Message::FightBossMessage::OnResponseGuildBossInfos(message);
        // The handler's result is checked through the proxy: without a fight stored under this
        // dungeon the frames would measure empty views.
        ready = ready && FightBossProxy::Current()->GetFightBossByDungeonId(kDungeon) != nullptr;

        window = &host::GameObject::Create(FightBossMainPanel::kAssetName).AddComponent<FightBossMainPanel>();
        window->BindParts();
        const ChallengeBossPo* row = StaticDataManager::Instance().GetStaticData<ChallengeBossPo>(1);
        if (row) entry = std::make_shared<FightBossNameItemData>(*row);
        ready = ready && entry;
        FightBossMainPanel* panel = window;
        const std::shared_ptr<FightBossNameItemData> shown = entry;
        // The updater captures the panel pointer and its own share of the entry rather than this,
        // so it keeps the entry alive by itself.
        window->UpdateFun = [panel, shown] { FightBossMainMediator::UpdateDetails(*panel, *shown, 300000); };
        bar = &host::GameObject::Create("FightBossInfo").AddComponent<FightBossInfo>();
        bar->Bind();
        bar->IsExpand = true;
        // One frame runs here with the views just made, so that first-frame work is not counted in
        // either benchmark.
        Step();
    }
    // The body runs before the members are destroyed, so the tables and bundles are dropped while
    // the facade and engine still exist, and the folder goes last.
    ~Fight() {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        fs::remove_all(folder);
    }
    void Open(bool open) {
        window->GetGameObject().SetActive(open);
        bar->GetGameObject().SetActive(open);
    }
    void Step() {
        // The manual clock moves only when advanced, so every frame spans the same thirtieth of a
        // second however long it took to compute.
        clock.Advance(1.0 / 30);
        engine.Step();
    }

    // The clock is declared before the engine because members are built in this order and the
    // engine is constructed from it.
    host::ManualClock clock;
    host::Engine engine;
    QuietFacade facade;
    fs::path folder;
    bool ready = false;
    FightBossMainPanel* window = nullptr;
    FightBossInfo* bar = nullptr;
    std::shared_ptr<FightBossNameItemData> entry;
};

Fight& TheFight() {
    // Built on the first call and kept until exit, so repeated runs of the benchmark functions do
    // not write the bundle again.
    static Fight fight;
    return fight;
}

void BM_FrameWithBossWindowAndBar(benchmark::State& state) {
    Fight& fight = TheFight();
    if (!fight.ready) return state.SkipWithError("the boss tables or the report could not be set up");
    fight.Open(true);
    for (auto _ : state) fight.Step();
    // The shared views are left closed for whichever benchmark runs next.
    fight.Open(false);
}
BENCHMARK(BM_FrameWithBossWindowAndBar)->Unit(benchmark::kMicrosecond);

void BM_FrameWithBothClosed(benchmark::State& state) {
    Fight& fight = TheFight();
    if (!fight.ready) return state.SkipWithError("the boss tables or the report could not be set up");
    // Closed here too, so the baseline holds when it runs first or alone.
    fight.Open(false);
    for (auto _ : state) fight.Step();
}
BENCHMARK(BM_FrameWithBothClosed)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_FrameWithBossWindowAndBar", "BM_FrameWithBothClosed"}});
}
