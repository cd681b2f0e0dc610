// Random runs of server messages through the challenge modes' decoders: each message a length byte
// then the message (command id first, then the body), dispatched through the command table as the
// network manager does. The secret land's map, waves, picks, untaken boxes and end (20300 to 20307),
// the dreamland's points and cards (20110, 20111), the school challenge's grades and results (20106,
// 20107) and the dungeon result that the secret land holds (20101) each read or fail as malformed
// data, never a crash or a sanitizer report. After each message the models are asked what the
// screens ask, and the clock and the cool-downs move so that a held result comes due. Every input
// meets a fresh process.
//
// Another mode's decoders join by adding their registration to kDecoders and their models to World.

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
#include "features/dungeons/dreamland/DreamlandMessage.h"
#include "features/dungeons/dreamland/DreamlandProxy.h"
#include "features/dungeons/secretland/ShenYinMiJingMessage.h"
#include "features/dungeons/secretland/ShenYinMiJingProxy.h"
#include "features/team/model/TeamProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/dungeons/SchoolChallengeFuzzFeed.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "util/cd/GameCDMgr.h"

namespace {

const CommandManager::Registration kDecoders[] = {
    &Message::DungeonMessage::RegisterDecoders,
    &Message::ShenYinMiJingMessage::RegisterDecoders,
    &Message::DreamlandMessage::RegisterDecoders,
    school_fuzz::kDecoders,
};

// A secret land (id 1) and a dreamland dungeon (id 2), whose results the decoders route.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "challenge_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/Dungeon.xml",
              R"(<RECORDS><R id="1" name="a" type="8" limitTime="0" bossShowID="0"/>)"
              R"(<R id="2" name="b" type="5" limitTime="0" bossShowID="0"/></RECORDS>)"}});
    }();
    return folder;
}

struct World : FuzzWorld {

    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<MainDungeonProxy>());
        facade.RegisterProxy(std::make_unique<ShenYinMiJingProxy>());
        facade.RegisterProxy(std::make_unique<DreamlandProxy>());
        school_fuzz::Join(facade);
        CommandManager::Instance().init(kDecoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    const ShenYinMiJingProxy* secret = world.facade.RetrieveProxy<ShenYinMiJingProxy>();
    const DreamlandProxy* dreamland = world.facade.RetrieveProxy<DreamlandProxy>();
    DispatchMessageRuns(data, size, [&] {
        secret->m_shenYinMiJingVo.ItemId();
        if (secret->m_leftBox)
            for (const ShenYinMiJingVo& box : *secret->m_leftBox) box.ItemId();
        dreamland->RecordAt(dreamland->m_dreamlandPoint);
        school_fuzz::Ask(world.facade);
        for (int frame = 0; frame < 40; ++frame) {
            world.clock.Advance(0.1);
            world.engine.Step();
            GameCDMgr::getInstance().update();
        }
    });
    return 0;
}
