// Random server messages through every island decoder (the practice state, a practice's outcome
// and the jackpot, 17350 to 17352; the chambers' unlock state, 19530 to 19532) into the island
// models, each a length byte then the message (command id first), with a short track table loaded.
// After each message the models are asked what the island screens and the HUD ask: the open
// chambers, the newest one, each chamber's point index, the red point and the jackpot. Every input
// meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/companions/island/TovanDaoMessage.h"
#include "features/companions/island/TovanDaoPracticeMessage.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/items/model/ItemProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = WriteTableFolder(
        "island_messages", StaticDataManager::kNormalBundle,
        {{"Config/Normal/KnightIslandReward.xml",
          R"(<RECORDS><R id="1" islandId="1" pointId="100" showItem="" drop="" isEnd="0" nextPoint=""/>)"
          R"(<R id="2" islandId="1" pointId="101" showItem="103020" drop="" isEnd="0" nextPoint=""/>)"
          R"(<R id="3" islandId="1" pointId="118" showItem="106001|106002" drop="" isEnd="1" nextPoint=""/>)"
          R"(<R id="4" islandId="2" pointId="200" showItem="" drop="" isEnd="0" nextPoint=""/></RECORDS>)"}});
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<TovanDaoPracticeProxy>());
        facade.RegisterProxy(std::make_unique<TovanDaoProxy>());
        const CommandManager::Registration decoders[] = {&Message::TovanDaoPracticeMessage::RegisterDecoders,
                                                         &Message::TovanDaoMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    TovanDaoPracticeProxy* practice = world.facade.RetrieveProxy<TovanDaoPracticeProxy>();
    TovanDaoProxy* chambers = world.facade.RetrieveProxy<TovanDaoProxy>();
    DispatchMessageRuns(data, size, [&] {
        (void)practice->getNewOpenRoomByIndex();
        for (const RoomVO& room : practice->tovandaoPracticeVo().roomList) {
            (void)practice->getOpenRoomByIndex(room.knightIslandId);
            (void)TovanDaoPracticeProxy::PointIndex(room.knightIslandId, room.pointId);
        }
        practice->checkRedPoint();
        for (const ReceiveVO& winner : practice->jackpotInfoVO().receiveVoList) (void)winner.roleName.size();
        (void)chambers->GetUnLockID();
        (void)chambers->GetCanLuckID();
        if (chambers->m_NeedOpenResultPanelID == 7) chambers->Reset();
    });
    return 0;
}
