// Random runs of server messages through the dragon gate's and the gold copy's decoders: each
// message a length byte then the message (command id first, then the body), dispatched through the
// command table as the network manager does. The info panel, the result and the gold copy's screen
// are open, so that the first team's text (19595), the drops' text (19596), the picks, the floors
// and the won result are drawn as the player would see them; each reads or fails as malformed
// data, never a crash or a sanitizer report. The clock moves after each message so that rolls,
// fades and count-downs run. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/dragongate/DragonInfoViewMediator.h"
#include "features/dungeons/dragongate/DragonMessage.h"
#include "features/dungeons/dragongate/DragonProxy.h"
#include "features/dungeons/dragongate/DragonResultViewMediator.h"
#include "features/dungeons/goldcopy/GoldCopyMediator.h"
#include "features/dungeons/goldcopy/GoldCopyMessage.h"
#include "features/dungeons/goldcopy/GoldCopyProxy.h"
#include "features/team/model/TeamProxy.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/QuietFacade.h"
#include "fuzz/SceneFrames.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/UIRoot.h"

namespace {

// Two gate scenes with three gates (one with its rewards cut short), the gold copy's dungeon and
// the parameters the screens read, one of them malformed.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "dragon_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/Dungeon.xml",
              R"(<RECORDS><R id="1" name="a" type="19" recommendFightValue="1"/>)"
              R"(<R id="2" name="b" type="19" recommendFightValue="2"/><R id="3" name="c" type="19"/>)"
              R"(<R id="4" name="d" type="11"/></RECORDS>)"},
             {"Config/Normal/Longmen.xml",
              R"(<RECORDS><R id="1" sceneId="10" dungeonID="1" rewardDes="5|6|" freward="5" des="" BsceneId="0"/>)"
              R"(<R id="2" sceneId="10" dungeonID="2" rewardDes="|x" freward="x" des="" BsceneId="0"/>)"
              R"(<R id="3" sceneId="11" dungeonID="3" rewardDes="7" freward="" des="" BsceneId="0"/></RECORDS>)"},
             {"Config/Normal/Scene.xml",
              R"(<RECORDS><R id="10" name="s" mapLv="1"/><R id="11" name="t" mapLv="2"/></RECORDS>)"},
             {"Config/Normal/SystemParam.xml",
              R"(<RECORDS><R id="44" param="4"/><R id="293" param="0|1|x"/><R id="294" param="10|11|"/>)"
              R"(<R id="299" param="0.1|1|2"/><R id="301" param="3"/></RECORDS>)"}});
    }();
    return folder;
}

struct World {
    FreshProcess fresh;
    SceneFrames scene;
    QuietFacade facade;
    World() {
        host::BundleRegistry::SetFolder(Tables());
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        UIRoot::Build();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<MainDungeonProxy>());
        facade.RegisterProxy(std::make_unique<DragonProxy>());
        facade.RegisterProxy(std::make_unique<GoldCopyProxy>());
        facade.RegisterMediator(std::make_unique<DragonInfoViewMediator>());
        facade.RegisterMediator(std::make_unique<DragonResultViewMediator>());
        facade.RegisterMediator(std::make_unique<GoldCopyMediator>());
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 1;
        const CommandManager::Registration decoders[] = {&Message::DungeonMessage::RegisterDecoders,
                                                         &Message::DragonMessage::RegisterDecoders,
                                                         &Message::GoldCopyMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        NotifyFacade(NotificationConstant::DRAGON_OPEN_INFO_UI);
        NotifyFacade(NotificationConstant::DRAGON_OPEN_RESULT_UI);
        NotifyFacade(NotificationConstant::ACTIVITY_GOLDCOPY_OPEN_UI, std::int32_t{0});
        scene.Step(3);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    DispatchMessageRuns(data, size, [&] { world.scene.Step(20); });
    return 0;
}
