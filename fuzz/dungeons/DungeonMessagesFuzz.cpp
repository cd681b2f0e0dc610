// Random runs of server messages through the dungeon decoders: each message a length byte then the
// message (command id first, then the body), dispatched through the command table as the network
// manager does, so that the entry (20100), the result (20101), the statistics (20102), the ready
// check (20103 to 20105), the pass-layer answers (19401, 19402), the wipe-out pair, the guard waves,
// the spectators and the wedding end each read or fail as malformed data, never a crash or a
// sanitizer report. After each message the model is asked what the dungeon screens ask, and the
// clock and the cool-downs move so that held results come due. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/team/model/TeamProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "util/cd/GameCDMgr.h"

namespace {

// A dungeon of each kind the result is routed by (ids 1 to 5), one with a boss close-up, and the
// parameters the model reads, one of them cut short.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "dungeon_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/Dungeon.xml",
              R"(<RECORDS><R id="1" name="a" type="1" limitTime="600000" bossShowID="0"/>)"
              R"(<R id="2" name="b" type="8" limitTime="0" bossShowID="0"/>)"
              R"(<R id="3" name="c" type="12" limitTime="0" bossShowID="0"/>)"
              R"(<R id="4" name="d" type="19" limitTime="0" bossShowID="0"/>)"
              R"(<R id="5" name="e" type="2" limitTime="0" bossShowID="9"/></RECORDS>)"},
             {"Config/Normal/SystemParam.xml",
              R"(<RECORDS><R id="294" param="3||x"/><R id="365" param="30"/><R id="373" param="x"/></RECORDS>)"}});
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<MainDungeonProxy>());
        const CommandManager::Registration decoders[] = {&Message::DungeonMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    MainDungeonProxy* dungeons = world.facade.RetrieveProxy<MainDungeonProxy>();
    DispatchMessageRuns(data, size, [&] {
        const std::int32_t id = dungeons->GetDungeonID();
        MainDungeonProxy::GetDungeonName(id);
        dungeons->IsCurMainDungeon();
        dungeons->isInNewBieDungeon();
        dungeons->getNewBieFakePower();
        dungeons->GetTeamMemberInfo();
        for (int frame = 0; frame < 40; ++frame) {
            world.clock.Advance(0.1);
            world.engine.Step();
            GameCDMgr::getInstance().update();
        }
    });
    return 0;
}
