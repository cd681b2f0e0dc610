// Random runs of server messages through the guild war's decoders (19540 to 19569) into its model,
// with the activity model whose stage flags 19549 writes, the finals parameter loaded and the
// player named as a victim may be. Each message is a length byte, then the message (command id
// first). After each, what the HUD and the mini-map read of the model is read. A message reads
// or fails as malformed data, never a crash or a sanitizer report. Every input meets a fresh
// process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guildwar/war/GuildBattlePreMessage.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "features/guildwar/war/final/GangWarsFinalMiniMapMediator.h"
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
        "guildwar_messages", StaticDataManager::kNormalBundle,
        {{"Config/Normal/SystemParam.xml",
          R"(<RECORDS><R id="209" param="30|1|2|7003|4|5|6|7|8|x"/><R id="205" param="0|0|0|0|0|0|0|7001|7002|"/></RECORDS>)"}});
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivityProxy>());
        facade.RegisterProxy(std::make_unique<GuildBattlePreProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().setName("A");
        const CommandManager::Registration decoders[] = {&Message::GuildBattlePreMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    GuildBattlePreProxy* war = world.facade.RetrieveProxy<GuildBattlePreProxy>();
    DispatchMessageRuns(data, size, [&] {
        const GuildBattleModel* hud = war->ForHud();
        if (hud->guildBattleFinalBattleMapInfoVo)
            for (const GuildBattleFinalMapPointVo& point : hud->guildBattleFinalBattleMapInfoVo->infoList)
                (void)GangWarsFinalMiniMapMediator::MarkerPosition(point.x, point.z);
        if (hud->guildBattlePreWaitViewVo) (void)hud->guildBattlePreWaitViewVo->guildScoreList.size();
        (void)hud->guildBattleFinalBattleKillerName.size();
    });
    return 0;
}
