// Random runs of server messages through the guild activities' decoders: the guild lord
// (22070 to 22079), the bonfire (22100 to 22107), the escort (29020 to 29026), guild tasks (22050
// to 22055) and the dividends' progress (22060), into their
// models with the player leading guild 101 in an escort map, the tables loaded. Each message is a
// length byte, then the message (command id first). After each, the models' queries that the
// screens ask are read. A message reads or fails as malformed data, never a crash or a sanitizer
// report. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/records/ScenePo.h"
#include "features/chat/ChatProxy.h"
#include "features/guildwar/bonfire/FactionBonfireMessage.h"
#include "features/guildwar/bonfire/FactionBonfireProxy.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingzhuMessage.h"
#include "features/guildwar/dividends/GangProfitMessage.h"
#include "features/guildwar/dividends/GangProfitProxy.h"
#include "features/guildwar/escort/CashCarrierMessage.h"
#include "features/guildwar/escort/CashCarrierProxy.h"
#include "features/guildwar/tasks/GangTaskMessage.h"
#include "features/guildwar/tasks/GangTaskProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "world/scene/SceneController.h"

namespace {

// Feeds input bytes to the guild decoders over a small fixed set of tables, then reads back what
// they left. Tables() writes the table folder, World builds the proxies and registers the decoders
// over it, and the entry point passes the input to DispatchMessageRuns with a callback that
// queries the proxies. Those proxies are the state shared between decoders and queries, so what
// one message leaves is there for the next. The tables must exist before World is built, because
// its constructor looks up a scene row.
const std::filesystem::path& Tables() {
    // A function-local static, so the folder is written on the first call and later calls in the
    // process return the same path. Some cells are malformed: upCostRmb and parameter 143 each
    // hold an x where a number stands elsewhere, and rewardExp has an empty entry between two
    // commas. The list columns also differ in length: dartsList has two comma groups, upCostRmb
    // three and startMoney one, so an index that fits one column can be past the end of another.
    static const std::filesystem::path folder = WriteTableFolder(
        "guild_activity_messages", StaticDataManager::kNormalBundle,
        {{"Config/Normal/GuildBoss.xml",
          R"(<RECORDS><R id="1" name="甲" failTime="600" unlockTime="300"/><R id="2" name="乙"/></RECORDS>)"},
         {"Config/Normal/GuildDarts.xml",
          R"(<RECORDS><R id="204002" dartsList="1|2|3|4|5|6,7|8|9|10|11|12" upCostRmb="0|0,0|1,0|x" )"
          R"(upCostCoin="0|0,0|1" startMoney="0|5" rewardExp="0|1,,0|3"/></RECORDS>)"},
         {"Config/Normal/Scene.xml",
          R"(<RECORDS><R id="204002" name="江边" mapLv="1" mapLvLimit="99"/></RECORDS>)"},
         {"Config/Normal/NewMonster.xml", R"(<RECORDS><R id="3" name="车"/></RECORDS>)"},
         {"Config/Normal/GuildTask.xml",
          R"(<RECORDS><R id="1" name="甲" star="9" awardDes="a|b"/></RECORDS>)"},
         {"Config/Normal/GuildDividend.xml",
          R"(<RECORDS><R id="1" gameSystemId="5132" taskConditionNum="5" awardDividend="50"/>)"
          R"(<R id="2" gameSystemId="5132" taskConditionNum="9" awardDividend="100"/></RECORDS>)"},
         {"Config/Normal/QuestionBank.xml",
          R"(<RECORDS><R id="7" question="问" answer="甲" wrongAnswer1="乙"/><R id="9" question="再问"/></RECORDS>)"},
         {"Config/Normal/SystemParam.xml", R"(<RECORDS><R id="143" param="3|x|8"/></RECORDS>)"}});
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ChatProxy>());
        facade.RegisterProxy(std::make_unique<GangLingZhuProxy>());
        facade.RegisterProxy(std::make_unique<CashCarrierProxy>());
        facade.RegisterProxy(std::make_unique<GangTaskProxy>());
        facade.RegisterProxy(std::make_unique<GangProfitProxy>());
        facade.RegisterProxy(std::make_unique<FactionBonfireProxy>());
        // Bound as a reference, so the values below land in the registered proxy itself; a copy
        // would leave the models without a guild or level.
        RoleBaseInfoVO& role = facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo();
        role.guildId = 101;
        role.position = 999;
        role.camp = 1;
        role.level = 40;
        // The lookup gives null when the row is missing, and the current scene then stays as it
        // was. Otherwise the row is copied into the static.
        if (const ScenePo* scene = StaticDataManager::Instance().GetStaticData<ScenePo>(204002))
            SceneController::curScenePo = *scene;
        const CommandManager::Registration decoders[] = {
            &Message::GangLingzhuMessage::RegisterDecoders, &Message::CashCarrierMessage::RegisterDecoders,
            &Message::GangTaskMessage::RegisterDecoders, &Message::GangProfitMessage::RegisterDecoders,
            &Message::FactionBonfireMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    // curScenePo is static and would outlive this world, so it is cleared here, before the
    // FuzzWorld base is torn down.
    ~World() { SceneController::curScenePo.reset(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    // The facade took ownership of the proxies, so these raw pointers hold only while world lives,
    // which covers the whole dispatch below.
    GangLingZhuProxy* lord = world.facade.RetrieveProxy<GangLingZhuProxy>();
    CashCarrierProxy* carts = world.facade.RetrieveProxy<CashCarrierProxy>();
    GangTaskProxy* tasks = world.facade.RetrieveProxy<GangTaskProxy>();
    GangProfitProxy* dividends = world.facade.RetrieveProxy<GangProfitProxy>();
    FactionBonfireProxy* bonfire = world.facade.RetrieveProxy<FactionBonfireProxy>();
    tasks->SendToServerGetData(false);
    DispatchMessageRuns(data, size, [&] {
        (void)lord->GetCurchallengePo(lord->challengeGuildBossId);
        (void)lord->BestTime(lord->challengeGuildBossId);
        (void)lord->IsUnlocked(1);
        // The list is rebuilt on each callback, since a message may have changed curCarrier. With
        // curCarrier at 6 it reads 6, 7 and 3, crossing from the first group of dartsList into the
        // second.
        for (std::int32_t carrier : {carts->curCarrier, carts->curCarrier + 1, 3}) {
            (void)carts->getQuality(204002, carrier);
            (void)carts->getUpgradeGoldCost(204002, carrier);
            (void)carts->getRunCost(204002, carrier);
        }
        (void)carts->getCashCarrierVo(204002, carts->curCarrier);
        (void)tasks->m_taskMaxNum;
        // Activity 5132 has two dividend rows, with conditions 5 and 9; 5141 and 9999 have none,
        // so the queries also run for an activity absent from the table.
        for (std::int32_t activity : {5132, 5141, 9999}) {
            (void)dividends->CheckIfCanGet(activity);
            (void)dividends->GenerateBaseValue(activity);
        }
        (void)FactionBonfireProxy::GetCurQuestionData(bonfire->m_curQuestId);
        // The list may be unset, so it is tested before the rows are walked.
        if (bonfire->m_drList)
            for (const FactionBonfireProxy::DiceResult& row : *bonfire->m_drList) (void)row.name.size();
    });
    return 0;
}
