#include "WorldStartup.h"

#include "assets/patch/UpdateGame.h"
#include "camera/EffectController.h"
#include "combat/entity/CharacterWrap.h"
#include "core/bus/Notify.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "host/anim/LodGroup.h"
#include "host/anim/ModelTemplate.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Template.h"
#include "hud/HudStartup.h"
#include "hud/chat/ChatBarNeighbours.h"
#include "login/UserProxy.h"
#include "registry/AutoBattleSkillSeam.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleNeighbours.h"
#include "role/TitelPo.h"
#include "role/TitleViewProxy.h"
#include "role/screens/RoleScreenNeighbours.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/previewbuilders/PreviewSources.h"
#include "ui/tips/PopTips.h"
#include "world/AutoFindVo.h"
#include "world/Character.h"
#include "world/CharacterFms.h"
#include "world/CharacterMgr.h"
#include "world/CharacterVo.h"
#include "world/Hero.h"
#include "world/NpcSources.h"
#include "world/Player.h"
#include "world/PlayerSources.h"
#include "world/SceneController.h"
#include "world/SceneMoveSources.h"
#include "world/SceneObjectFactory.h"
#include "world/SceneSources.h"
#include "world/TweenEffectController.h"
#include "world/WorldLayers.h"
#include "world/WorldSources.h"
#include "world/headbar/BuffMgr.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/HeadBarSources.h"
#include "world/headbar/HurtNumberMgr.h"

namespace {

Hero* CurrentHero() {
    SceneController* controller = SceneController::instance();
    return controller ? controller->hero() : nullptr;
}

// Until the camera controllers come, the world is seen from straight above the scene's origin,
// 30 m up with +z at the top of the screen, so that a tap on the screen reaches the ground.
void LookDownOnTheScene() {
    host::Camera* camera = host::Camera::main();
    if (!camera) {
        host::GameObject& eye = host::GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<host::Camera>();
    }
    camera->GetTransform().SetPosition(glm::vec3(0, 30, 0));
    camera->GetTransform().SetEulerAngles(glm::vec3(90, 0, 0));
}

void InstallWorldSources() {
    WorldSources& world = WorldSources::Instance();
    world.heroUid = [] { return SceneController::curUid; };
    world.showTip = [](const std::string& text) { PopTips::ShowPopTips(text); };
    world.notify = [](const std::string& name) { NotifyFacade(name); };
    world.monsterRow = [](std::int32_t id) {
        return StaticDataManager::Instance().GetStaticData<NewMonsterPo>(id);
    };
    // A path whose target the mesh cannot reach heads for the transmit point that leads to the
    // path's scene.
    world.transmitPointOfAutoPath = []() -> std::optional<glm::vec3> {
        SceneController* controller = SceneController::instance();
        if (!controller || !SceneController::autoFindVo) return std::nullopt;
        const std::optional<TransmitPo> point =
            controller->toTransmitPoBySceneId(SceneController::autoFindVo->sceneId);
        if (!point) return std::nullopt;
        return glm::vec3(static_cast<float>(point->posX), static_cast<float>(point->posY),
                         static_cast<float>(point->posZ)) *
               0.01f;
    };
    // From a roof the target cannot be walked to: the request becomes a walk to it that starts
    // from the scene's entry point (the server places the hero there, then the walk goes on).
    world.autoFindOverRoof = [](const glm::vec3& target) {
        auto request = std::make_shared<AutoFindVo>();
        request->findType = 4;
        request->targetPos = target;
        SceneController::autoFindVo = request;
        const std::int32_t scene = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
        SceneController::autoFindRoad(1, scene, 0, glm::vec3(0), 0, 0, {}, "", false, 0, 0);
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

// The head bars' titles: the local title model and the title table.
void InstallHeadBarSources() {
    HeadBarSources& bars = HeadBarSources::Instance();
    bars.heldTitleKind = [](std::int32_t titleId) -> std::optional<int> {
        host::Facade* facade = host::Facade::Current();
        TitleViewProxy* titles = facade ? facade->RetrieveProxy<TitleViewProxy>() : nullptr;
        const TitleVo* held = titles ? titles->getTitleVoByID(titleId) : nullptr;
        if (!held) return std::nullopt;
        const TitelPo* row = held->GetPO();
        return row ? row->type : 0;
    };
    bars.titleRow = [](std::int32_t titleNo) -> std::optional<HeadBarSources::TitleRow> {
        const TitelPo* row = StaticDataManager::Instance().GetStaticData<TitelPo>(titleNo);
        if (!row) return std::nullopt;
        return HeadBarSources::TitleRow{row->type, row->quality, row->resourceID};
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
    scene.switchThirdPersonCamera = &LookDownOnTheScene;
    scene.playEffect = [](host::GameObject& effect, bool isClearEffect, float speed) {
        if (EffectController* player = EffectController::instance())
            player->playEffect(&effect, isClearEffect, speed);
    };
    scene.playRoleEffect = [](std::int32_t resId, host::GameObject& parent, bool isClearEffect, float speed,
                              float posY) {
        if (EffectController* player = EffectController::instance())
            player->playRoleEffect(resId, &parent, isClearEffect, speed, posY);
    };
    scene.playSceneEffect = [](std::int32_t resId, const glm::vec3& position, const glm::vec3& rotation,
                               bool isClearEffect, float speed) {
        SceneObjectFactory::createEffect(
            resId, [position, rotation, isClearEffect, speed](host::GameObject& effect) {
                effect.GetTransform().SetPosition(position);
                effect.GetTransform().SetEulerAngles(rotation);
                if (EffectController* player = EffectController::instance())
                    player->playEffect(&effect, isClearEffect, speed);
            });
    };
    // The head bars: chat lines of players (shown as typed), the drinking icon, the hero's bar
    // placed again, and the pools prepared when the hero is made.
    scene.showChatMsg = [](Character& sender, const std::string& message) {
        if (CharacterInfoBar* bar = sender.infoBar())
            bar->showChatMsg(host::RichText::Escape(message), 5, 0, "");
    };
    scene.showWineIcon = [](Hero& hero, bool show) {
        if (CharacterInfoBar* bar = hero.infoBar()) bar->showIconByName("wine_2", show);
    };
    scene.initHeroBarPos = [](Hero& hero) {
        if (CharacterInfoBar* bar = hero.infoBar()) bar->initHeroBarPos();
    };
    scene.initPools = [] {
        HurtNumberMgr::getInstance().initNumberToPool();
        HurtNumberMgr::getInstance().initNumberToPoolT();
        BuffMgr::getInstance().initBuffToPool();
    };
    scene.backDownloadMini = [] {
        if (UpdateGame* update = UpdateGame::Instance()) update->backDownloadMini();
    };
}

// A revived hero's effect; the rest of what the movement messages hand on has no subsystem yet.
// The characters that chatter and the chests that know their camp read the role model.
void InstallNpcSources() {
    NpcSources::Instance().localCamp = []() -> std::int32_t {
        host::Facade* facade = host::Facade::Current();
        RoleInfoProxy* role = facade ? facade->RetrieveProxy<RoleInfoProxy>() : nullptr;
        return role ? role->roleBaseInfo().camp : 0;
    };
}

void InstallSceneMoveSources() {
    SceneMoveSources::Instance().rebuildInfoBar = [](Character& character) {
        if (CharacterInfoBar* bar = character.infoBar()) bar->initInfoBar();
    };
    SceneMoveSources::Instance().playRoleEffect = [](std::int32_t resId, host::GameObject& on) {
        if (EffectController* effects = EffectController::instance())
            effects->playRoleEffect(resId, &on, true, 1, 0);
    };
}

// The role model reaches the hero and the characters through its own seam.
void InstallRoleWorld() {
    RoleNeighbours& world = RoleNeighbours::Instance();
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

// The role screens' model viewer shows the hero's look, on a stage placed where the hero stands.
void InstallRoleScreens() {
    RoleScreenNeighbours::Instance().heroModel = []() -> std::optional<ModelVariable> {
        Hero* hero = CurrentHero();
        if (!hero || !hero->characterVo) return std::nullopt;
        const CharacterVo& vo = *hero->characterVo;
        ModelVariable mv;
        mv.ModelAvatar = vo.modelAvatar;
        mv.WeaponAvatar = vo.weaponAvatar;
        mv.CareerId = vo.clanId;
        mv.id = vo.roleId;
        mv.bodyDressId = vo.bodyDressId;
        mv.faceDressId = vo.faceDressId;
        return mv;
    };
    RoleScreenNeighbours::Instance().heroTitleName = []() -> std::string {
        Hero* hero = CurrentHero();
        return hero && hero->characterVo ? hero->characterVo->titleName : std::string();
    };
    PreviewSources& previews = PreviewSources::Instance();
    previews.heroLocalPosition = []() -> std::optional<glm::vec3> {
        Hero* hero = CurrentHero();
        if (!hero) return std::nullopt;
        return hero->GetTransform().LocalPosition();
    };
    previews.currentCameraYaw = []() -> std::optional<float> {
        host::Camera* camera = host::Camera::main();
        if (!camera) return std::nullopt;
        return camera->GetTransform().EulerAngles().y;
    };
}

// The chat bar reads the current scene and the hero's status, and closes the operation bar.
void InstallChatBarStartup() {
    ChatBarNeighbours::Instance().currentScene = []() -> const ScenePo* {
        return SceneController::curScenePo ? &*SceneController::curScenePo : nullptr;
    };
    ChatBarNeighbours::Instance().heroStatus = []() -> std::optional<std::int32_t> {
        Hero* hero = CurrentHero();
        if (!hero || !hero->fms) return std::nullopt;
        return hero->fms->currentStatus();
    };
    ChatBarNeighbours::Instance().setHeroStatus = [](std::int32_t status) {
        Hero* hero = CurrentHero();
        if (hero && hero->fms) hero->fms->changeStatus(status, false);
    };
    ChatBarNeighbours::Instance().hideOperationBox = [] { GeneralOperationBox::Hide(); };
    ChatBarNeighbours::Instance().heroAutoBattle = []() -> std::optional<bool> {
        Hero* hero = CurrentHero();
        const auto* wrap = hero ? dynamic_cast<const CharacterWrap*>(hero->characterWrap.Get()) : nullptr;
        if (!wrap) return std::nullopt;
        return wrap->isAutoBattle();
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
    InstallNpcSources();
    InstallHeadBarSources();
    InstallSceneMoveSources();
    InstallRoleWorld();
    InstallRoleScreens();
    InstallHudNeighbours();
    InstallChatBarStartup();
    InstallAutoBattleSkillSeam();
}
