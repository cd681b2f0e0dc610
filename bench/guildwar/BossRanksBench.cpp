// The guild lord's ranks (22075) of 50 members' damage and 20 guilds' progress read through the
// decoder into the model, and the open fight panel redrawn from them (the own row, the top five
// into its list, the list's pass that binds the visible cells), against reading the same bytes
// into the wire record alone: what the model and the panel cost over the reading.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/wire/ByteArray.h"
#include "features/guild/model/GangProxy.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingzhuMessage.h"
#include "features/guildwar/boss/GangLingzhuRecords.h"
#include "features/guildwar/boss/GangLingzhu_planmedaitor.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/widgets/Resources.h"
#include "role/RoleInfoProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/screen/UIRoot.h"

namespace fs = std::filesystem;

namespace {

// Ranks writes the message body, which one benchmark sends through the decoder into the model and
// the open panel, and the other only parses into a BossRankRecord. The panel needs a whole client
// around it: Fight sets up the boss table, templates, proxies and mediator, opens the panel by a
// notification and records in `ready` whether that worked. TheFight keeps a single Fight for the
// process, while the parsing benchmark needs none of it.
constexpr int kMembers = 50;
constexpr int kGuilds = 20;
// Ranks gives this id to one guild and Fight sets it as the player's own, so the panel finds its
// own row. The other guilds have ids from 100 to 119 and cannot clash with it.
constexpr std::int32_t kOwnGuild = 12;
// Members have role ids 1000 to 1049, and the player is kSelf + 3, the fourth of them.
constexpr std::int64_t kSelf = 1000;

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// 22075's body: the members' damage, then the guilds' progress, the own guild and role among them.
std::vector<std::uint8_t> Ranks() {
    ByteArray out;
    out.WriteShort(kMembers);
    // Damage falls with the rank, from 900000 for the first member to 900000 - 49 * 7919 = 511969
    // for the last, so the list is already in order.
    for (int i = 0; i < kMembers; ++i)
        out.WriteRawVarint32(static_cast<std::uint32_t>(i + 1))
            .WriteLong(900000 - i * 7919)
            .WriteLong(kSelf + i);
    out.WriteShort(kGuilds);
    // Progress falls from 9000 to 9000 - 19 * 311 = 3091, and the own guild is the eighth entry.
    for (int i = 0; i < kGuilds; ++i) {
        out.WriteRawVarint32(static_cast<std::uint32_t>(i + 1))
            .WriteRawVarint32(static_cast<std::uint32_t>(9000 - i * 311))
            .WriteRawVarint32(static_cast<std::uint32_t>(i == 7 ? kOwnGuild : 100 + i))
            .WriteString("帮会" + std::to_string(i + 1));
    }
    return out.ToArray();
}

struct Fight {
    Fight() : engine(clock) {
        // The process id in the name keeps two runs at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("bench_boss_ranks_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        host::BundleRegistry::SetFolder(folder);
        host::BundleWriter writer;
        // A table of one boss, whose id 1 is the one set as challenged further down.
        writer.Add("Config/Normal/GuildBoss.xml",
                   R"(<RECORDS><R id="1" name="玄冰领主" unlockTime="300" failTime="600"/></RECORDS>)");
        std::string error;
        // The bundle is loaded only if it could be written. A failure does not stop the
        // constructor; it leaves `ready` false, and the benchmark then skips itself.
        ready = writer.Write(folder / StaticDataManager::kNormalBundle, error) &&
                host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIRoot::Build();
        // The proxies come first because the lines below fill in the own guild, role and boss
        // through Current().
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<GangProxy>());
        facade.RegisterProxy(std::make_unique<GangLingZhuProxy>());
        facade.RegisterMediator(std::make_unique<GangLingzhu_planmedaitor>());
        RoleInfoProxy::Current()->roleBaseInfo().guildId = kOwnGuild;
        RoleInfoProxy::Current()->roleBaseInfo().roleid = kSelf + 3;
        GangLingZhuProxy::Current()->challengeGuildBossId = 1;
        facade.SendNotification(NotificationConstant::GANG_CHALLENGEVIEW);
        // The panel is not taken straight after the notification; five frames let it finish
        // opening.
        for (int i = 0; i < 5; ++i) Step();
        panel = facade.RetrieveMediator<GangLingzhu_planmedaitor>(GangLingzhu_planmedaitor::NAME);
        // Each test guards the next one, so a missing mediator, view or list gives false instead
        // of a null access.
        ready = ready && panel && panel->mypanel() && panel->mypanel()->ListRendererHarm;
    }
    // Runs at the program's end, as the only Fight is static. The table and bundles are let go
    // before their folder is deleted.
    ~Fight() {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        fs::remove_all(folder);
    }
    void Step() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }

    // The clock stands before the engine, which is constructed from it.
    host::ManualClock clock;
    host::Engine engine;
    QuietFacade facade;
    fs::path folder;
    bool ready = false;
    GangLingzhu_planmedaitor* panel = nullptr;
};

// The library may call a benchmark function several times to settle the iteration count. The
// static local is built on the first call only, so the panel is opened once and these calls share
// it.
Fight& TheFight() {
    static Fight fight;
    return fight;
}

void BM_RanksDecodedAndPanelRedrawn(benchmark::State& state) {
    Fight& fight = TheFight();
    // Leaves before the panel is dereferenced, as it may be null when `ready` is false.
    if (!fight.ready) return state.SkipWithError("the fight panel could not be opened");
    std::vector<std::uint8_t> bytes = Ranks();
    DynamicInfinityListRenderer& list = *fight.panel->mypanel()->ListRendererHarm;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        Message::GangLingzhuMessage::bossRank(message);
        // The list's pass is called directly, with no engine step, so the rest of a frame stays
        // out of the timing.
        list.UpdateRender();
        benchmark::DoNotOptimize(fight.panel->mypanel()->Text_jd->text.data());
    }
    // Of the 50 members only the top five belong in the list, so another size means that the ranks
    // did not arrive as expected.
    if (fight.panel->mypanel()->Text_jd->text.empty() || list.GetDataProvider()->size() != 5)
        state.SkipWithError("the panel did not draw the ranks");
    state.SetItemsProcessed(state.iterations() * (kMembers + kGuilds));
}
BENCHMARK(BM_RanksDecodedAndPanelRedrawn)->Unit(benchmark::kMicrosecond);

void BM_RanksReadAlone(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = Ranks();
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        // The record is made and destroyed within the iteration, so the memory for its lists is
        // part of the time.
        const Message::lingzhu::BossRankRecord record = Message::lingzhu::BossRankRecord::Read(message);
        benchmark::DoNotOptimize(record.plan.data());
        benchmark::DoNotOptimize(record.harm.data());
    }
    state.SetItemsProcessed(state.iterations() * (kMembers + kGuilds));
}
BENCHMARK(BM_RanksReadAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_RanksDecodedAndPanelRedrawn", "BM_RanksReadAlone"}});
}
