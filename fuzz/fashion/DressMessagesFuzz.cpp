// Random runs of the fashion messages (the list, treasure points, wear and take-off, looks, unlocks,
// back to idle, the unlock tip) dispatched through the command table as the network manager does,
// with the hero and another player in the scene, each read or failing as malformed data on the
// model the messages before left, never a crash or a sanitizer report. The input's first byte gives
// the length of a text read as an unlock condition and as a treasure cost; after each message the
// questions the world, the HUD, the camera and the screens ask are asked, the held look of the
// open screen runs now and then, and the dump is written. Every input meets a fresh process.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "core/net/CommandManager.h"
#include "features/fashion/model/DressCondition.h"
#include "features/fashion/model/DressViewMessage.h"
#include "features/fashion/model/DressViewProxy.h"
#include "features/fashion/model/FashionDump.h"
#include "features/items/model/ItemProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<DressViewProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = 2;
        SceneController& scene = host::GameObject::Create("SceneController").AddComponent<SceneController>();
        Hero& hero = host::GameObject::Create("hero").AddComponent<Hero>();
        hero.characterVo = std::make_shared<CharacterVo>();
        hero.characterVo->id = 1;
        hero.characterVo->roleId = 2;
        scene.setHero(&hero);
        Player& other = host::GameObject::Create("other").AddComponent<Player>();
        other.characterVo = std::make_shared<CharacterVo>();
        other.characterVo->id = 7;
        other.characterVo->roleId = 7;
        scene.addCharacter(other);
        const CommandManager::Registration decoders[] = {&Message::DressViewMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

void Ask(World& world, const std::string& text, int& round) {
    DressViewProxy& dress = *world.facade.RetrieveProxy<DressViewProxy>();
    (void)dress.getHorse();
    (void)dress.getHorseResourceId();
    (void)dress.CheckDressIfCanLevelUp();
    (void)dress.CheckIfCanChangeZoom();
    for (const DressType type : {DressType::CLOTH, DressType::RIDE, DressType::WING, DressType::WEAPON}) {
        (void)dress.getDressVoByType(type);
        (void)dress.getDataByType(type);
    }
    for (const DressVOPtr& vo : dress.getDressList()) {
        (void)dress.getDressList(vo->dressId);
        if (vo->po) (void)dress.getDressPoByResourceId(vo->po->resourceId);
    }
    (void)DressCondition::Entries(text);
    (void)DressViewProxy::getItemId(text);
    (void)DressViewProxy::checkContainItem(text);
    (void)DressViewProxy::getItemCount(text);
    (void)DressViewProxy::getMoneyCount(text);
    (void)DressViewProxy::getMoneyEnough(text);
    (void)DressViewProxy::checkOnlyItem(text);
    (void)DressViewProxy::checkOnlyItemEnough(text);
    (void)DressViewProxy::getItemIdTreas(text);
    (void)DressViewProxy::getMoney(text);
    (void)DressViewProxy::getConditionWeaponCount(text);
    // The screen opens and closes every few messages, holding and then running other roles' looks.
    dress.m_isViewOpen = ++round % 3 != 0;
    if (!dress.m_isViewOpen) dress.RunPendingAction();
    std::ostringstream dump;
    FashionDump::Write(dump, world.facade);
    world.clock.Advance(0.1);
    world.engine.Step();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    const std::size_t textLength = std::min<std::size_t>(data[0], size - 1);
    const std::string text(reinterpret_cast<const char*>(data + 1), textLength);
    int round = 0;
    DispatchMessageRuns(data + 1 + textLength, size - 1 - textLength, [&] { Ask(world, text, round); });
    return 0;
}
