#include "WorldStartup.h"

#include "assets/patch/UpdateGame.h"
#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "host/anim/ModelTemplate.h"
#include "host/mvc/Facade.h"
#include "login/UserProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleNeighbours.h"
#include "ui/tips/PopTips.h"
#include "world/Character.h"
#include "world/CharacterVo.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/PlayerSources.h"
#include "world/SceneController.h"
#include "world/SceneSources.h"
#include "world/TweenEffectController.h"
#include "world/WorldLayers.h"
#include "world/WorldSources.h"

namespace {

Hero* CurrentHero() {
    SceneController* controller = SceneController::instance();
    return controller ? controller->hero() : nullptr;
}

void InstallWorldSources() {
    WorldSources& world = WorldSources::Instance();
    world.heroUid = [] { return SceneController::curUid; };
    world.showTip = [](const std::string& text) { PopTips::ShowPopTips(text); };
    world.notify = [](const std::string& name) { NotifyFacade(name); };
    world.monsterRow = [](std::int32_t id) {
        return StaticDataManager::Instance().GetStaticData<NewMonsterPo>(id);
    };
}

// Players play their effects through the client-wide effect player; the fashion model and the
// combat parts they ask come with those features.
void InstallPlayerSources() {
    PlayerSources& player = PlayerSources::Instance();
    player.playRoleEffect = [](std::int32_t resId, host::GameObject& parent) {
        if (EffectController* effects = EffectController::instance())
            effects->playRoleEffect(resId, &parent, true, 1, 0);
    };
    player.playEffect = [](host::GameObject& effect) {
        if (EffectController* effects = EffectController::instance()) effects->playEffect(&effect, false, 1);
    };
}

void InstallSceneSources() {
    SceneSources& scene = SceneSources::Instance();
    scene.roleLevel = []() -> std::int32_t {
        host::Facade* facade = host::Facade::Current();
        RoleInfoProxy* role = facade ? facade->RetrieveProxy<RoleInfoProxy>() : nullptr;
        return role ? role->roleBaseInfo().level : 0;
    };
    scene.isSelectRole = [] { return UserProxy::isSelectRole; };
    scene.backDownloadMini = [] {
        if (UpdateGame* update = UpdateGame::Instance()) update->backDownloadMini();
    };
}

// The role model reaches the hero and the characters through its own seam.
void InstallRoleWorld() {
    RoleNeighbours::World& world = RoleNeighbours::Get().world;
    world.heroUid = []() -> std::optional<std::int32_t> {
        if (!CurrentHero()) return std::nullopt;
        return SceneController::curUid;
    };
    world.setHeroBatHpMax = [](std::int32_t batHpMax) {
        Hero* hero = CurrentHero();
        if (!hero || !hero->characterVo) return false;
        hero->characterVo->batHpMax = batHpMax;
        return true;
    };
    world.renameCharacter = [](std::int64_t roleId, const std::string& name) {
        SceneController* controller = SceneController::instance();
        Character* character = controller ? controller->getCharacterByRoleId(roleId) : nullptr;
        if (!character || !character->characterVo) return false;
        character->characterVo->name(name);
        return true;
    };
}

}  // namespace

void InstallWorldStartup() {
    host::ModelTemplate::RegisterTemplateComponents();
    WorldLayers::Define();
    // The delayed actions and flying icons run on one controller kept across scene loads.
    TweenEffectController::CreateKept();
    InstallWorldSources();
    InstallPlayerSources();
    InstallSceneSources();
    InstallRoleWorld();
}
