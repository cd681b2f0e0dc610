// Random runs of the player query, revive, tavern and ring-duel messages (1102, 1104, 1106, 7033,
// 19651 to 19657)
// through the registered decoders, each a length byte then the message (command id first). The
// first byte picks the scene the player stands in (even: the ring's 201003, odd: the arena
// 201004) and whether the ring's record has its four corners (bit 1). After each message the
// models are asked what the HUD and the chat ask: the ring and arena checks, the drinking area,
// the drinkers' bullet comments, the counts. Each message reads or fails as malformed data, never
// a crash or a sanitizer report, and every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/records/ScenePo.h"
#include "features/battle/RegisterBattleClasses.h"
#include "features/battle/compete/CompeteMessage.h"
#include "features/battle/compete/CompeteProxy.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/model/ItemProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "map/RegisterMapClasses.h"
#include "map/operation/RoleOperationMessage.h"
#include "map/operation/RoleOperationProxy.h"
#include "map/revive/ReviveMessage.h"
#include "map/revive/ReviveProxy.h"
#include "map/tavern/BotProxy.h"
#include "role/RoleInfoProxy.h"
#include "world/scene/SceneController.h"

namespace {

std::filesystem::path Tables(bool wholeRing) {
    const std::string ring = wholeRing ? "-500|-500,500|-500,500|500,-500|500" : "-500|-500,x|,7";
    return WriteTableFolder(
        wholeRing ? "interaction_messages_ring" : "interaction_messages_cut",
        StaticDataManager::kNormalBundle,
        {{"Config/Normal/Scene.xml",
          R"(<RECORDS><R id="201003" name="镇江" reliveWay="1|2" reliveNum="5"/><R id="201004" name="擂台"/></RECORDS>)"},
         {"Config/Normal/SystemParam.xml", R"(<RECORDS><R id="248" param="105490|3|2|201003|8|0|8|3"/>)"
                                           R"(<R id="468" param="201004"/><R id="469" param=")" +
                                               ring + R"("/></RECORDS>)"},
         {"Config/Normal/NewItem.xml", R"(<RECORDS><R id="105490" name="青衣酒" subType="37"/></RECORDS>)"}});
}

const std::filesystem::path& Folder(bool wholeRing) {
    static const std::filesystem::path whole = Tables(true);
    static const std::filesystem::path cut = Tables(false);
    return wholeRing ? whole : cut;
}

struct World : FuzzWorld {
    explicit World(std::uint8_t road) : FuzzWorld(Folder((road & 2) != 0)) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<CompeteProxy>());
        facade.RegisterProxy(std::make_unique<ReviveProxy>());
        facade.RegisterProxy(std::make_unique<BotProxy>());
        facade.RegisterProxy(std::make_unique<RoleOperationProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = 2;
        InstallReviveAndTavernSeams();
        InstallDuelSeams();
        CommandManager& table = CommandManager::Instance();
        ReviveMessage::RegisterDecoders(table);
        CompeteMessage::RegisterDecoders(table);
        Message::ItemMessage::RegisterDecoders(table);
        Message::RoleOperationMessage::RegisterDecoders(table);
        const std::int32_t scene = (road & 1) ? 201004 : 201003;
        if (const ScenePo* row = StaticDataManager::Instance().GetStaticData<ScenePo>(scene))
            SceneController::curScenePo = *row;
    }
    ~World() { SceneController::curScenePo.reset(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world(data[0]);
    BotProxy* bot = world.facade.RetrieveProxy<BotProxy>();
    DispatchMessageRuns(data + 1, size - 1, [bot] {
        (void)CompeteProxy::isInCompeteArea();
        (void)CompeteProxy::isCompeting();
        (void)CompeteProxy::RingCorners();
        (void)bot->inBotArea();
        (void)bot->showBotBulletScreen(9);
        (void)bot->maxPoints();
    });
    return 0;
}
