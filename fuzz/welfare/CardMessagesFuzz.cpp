// Random runs of server messages through the card and first-recharge decoders (the card state,
// the card take's answer, the rewards' states and the take's answer), dispatched through the
// command table as the network manager does, each read or failing as malformed data on the
// models the messages before left, never a crash or a sanitizer report. After each message the
// questions the HUD, the mall and the windows ask are asked. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/CommandManager.h"
#include "features/welfare/cards/FirstRechargeMessage.h"
#include "features/welfare/cards/FirstRechargeProxy.h"
#include "features/welfare/cards/MonthCardMessage.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "card_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/FirstChargeReward.xml",
              R"(<RECORDS><R id="1" capital="6" firstCharge="0" resourceId="" position="0,0" scale="0" reward="1|2" Career="0"/>)"
              R"(<R id="11" capital="6" firstCharge="1" reward="1|2,x" Career="1"/>)"
              R"(<R id="12" capital="6" firstCharge="2" resourceId="1|2" Career="1"/>)"
              R"(<R id="13" capital="6" firstCharge="3" Career="1"/>)"
              R"(<R id="3" capital="648" firstCharge="0" Career="0"/></RECORDS>)"},
             {"Config/Normal/Recharge.xml", R"(<RECORDS><R id="7" KeyID="1001" price="30"/></RECORDS>)"}});
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<MonthCardProxy>());
        facade.RegisterProxy(std::make_unique<FirstRechargeProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().clan = 1;
        const CommandManager::Registration decoders[] = {&Message::MonthCardMessage::RegisterDecoders,
                                                         &Message::FirstRechargeMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

void Ask(World& world, std::size_t& messages) {
    MonthCardProxy* cards = world.facade.RetrieveProxy<MonthCardProxy>();
    (void)cards->MonthCardOnSale();
    (void)cards->WeekCardOnSale();
    cards->refreshRedPoint();
    FirstRechargeProxy* first = world.facade.RetrieveProxy<FirstRechargeProxy>();
    (void)first->IsShowFirstRecharge();
    (void)first->getUIType();
    (void)first->getShowNextDay();
    (void)first->getCanUseType();
    (void)first->GetNeedCharge();
    // Now and then the player goes back to role selection.
    if (++messages % 7 == 0) DataModelManager::ResetDataModel();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    std::size_t messages = 0;
    DispatchMessageRuns(data, size, [&] { Ask(world, messages); });
    return 0;
}
