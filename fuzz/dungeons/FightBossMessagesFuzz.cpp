// Random runs of server messages through the boss challenge's decoders: each message a length byte
// then the message (command id first, then the body), dispatched through the command table as the
// network manager does, so that the fight reports (20215), the auction entries (8102) and the bid
// answers (8103) each read or fail as malformed data, never a crash or a sanitizer report. After
// each message the model is asked what the boss window, the info bar, the auction tab and the
// record panel ask: every list keeps the model's own rules. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/bosschallenge/FightBossMessage.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/team/model/TeamProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

// Two boss dungeons (1 and 2) with their bosses and monsters, a boss whose monster is missing
// (dungeon 3) and a dungeon without a boss (4).
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "fightboss_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/Dungeon.xml",
              R"(<RECORDS><R id="1" name="a" type="5" limitTime="600000"/><R id="2" name="b" type="5" limitTime="0"/>)"
              R"(<R id="3" name="c" type="5" limitTime="1"/><R id="4" name="d" type="5" limitTime="1"/></RECORDS>)"},
             {"Config/Normal/ChallengeBoss.xml",
              R"(<RECORDS><R id="1" dungeonId="1" name="a" needLv="0" showNpcId="7" showTime="0|0,12|x"/>)"
              R"(<R id="2" dungeonId="2" name="b" needLv="5" showNpcId="8" showTime=""/>)"
              R"(<R id="3" dungeonId="3" name="c" needLv="0" showNpcId="99" showTime="|"/></RECORDS>)"},
             {"Config/Normal/NewMonster.xml",
              R"(<RECORDS><R id="7" name="m" batAttrExp="6|100"/><R id="8" name="n" batAttrExp="x"/></RECORDS>)"},
             {"Config/Normal/NewItem.xml", R"(<RECORDS><R id="1" name="i" quality="2" lv="3"/></RECORDS>)"}});
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<MainDungeonProxy>());
        facade.RegisterProxy(std::make_unique<FightBossProxy>());
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 1;
        RoleInfoProxy::Current()->roleBaseInfo().guildId = 1;
        const CommandManager::Registration decoders[] = {&Message::FightBossMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

void AskEverything(FightBossProxy& boss) {
    for (const auto& [id, dungeon] : boss.FightInfos()) {
        if (!dungeon || dungeon->DungeonTemplateId != id) __builtin_trap();
        std::int64_t total = 0;
        for (const FightBossGuildSvo& row : dungeon->Guilds) total += static_cast<std::uint64_t>(row.GuildDamage);
        if (total != dungeon->TotalDamage) __builtin_trap();
        for (const bool expand : {false, true}) {
            const auto rows = dungeon->SortDamAddMine(expand);
            if (rows.size() > (expand ? 5u : 2u)) __builtin_trap();
        }
        dungeon->GetSelf();
    }
    const std::vector<FightBossPmAuc> open = boss.GetFightBossPmAucList();
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (open[i]->DealSecs != 0) __builtin_trap();
        if (i > 0 && open[i - 1]->EndSecs < open[i]->EndSecs) __builtin_trap();
        open[i]->GetRemindTimeString();
        open[i]->GetItemPo();
    }
    if (boss.HasFightBossPmAucList() != !open.empty()) __builtin_trap();
    for (const std::int32_t mode : {1, 2, 3}) {
        const std::vector<FightBossPmAuc> records = boss.GetFightBossPmAucRecordList(mode);
        if (mode == 3 && !records.empty()) __builtin_trap();
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i]->DealSecs == 0 || records[i]->RoleId == 0) __builtin_trap();
            if (records[i]->Index != static_cast<std::int32_t>(i)) __builtin_trap();
        }
    }
    for (const auto& entry : boss.GetBossList()) entry->GetCurrentInTimeSpanDelay();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    FightBossProxy* boss = world.facade.RetrieveProxy<FightBossProxy>();
    GameApp::serverLv(10);
    GameApp::serverSecond = 1500;
    DispatchMessageRuns(data, size, [&] {
        AskEverything(*boss);
    });
    return 0;
}
