#include "WorldStartup.h"

#include "assets/patch/UpdateGame.h"
#include "core/bus/Notify.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "host/anim/LodGroup.h"
#include "host/anim/ModelTemplate.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "login/UserProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleNeighbours.h"
#include "role/screens/RoleScreenNeighbours.h"
#include "ui/previewbuilders/PreviewSources.h"
#include "ui/tips/PopTips.h"
#include "world/Character.h"
#include "world/CharacterMgr.h"
#include "world/CharacterVo.h"
#include "world/Hero.h"
#include "world/Player.h"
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

// The role screens' model viewer shows the hero's look, on a stage placed where the hero stands.
void InstallRoleScreens() {
    RoleScreenNeighbours::heroModel = []() -> std::optional<ModelVariable> {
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
    RoleScreenNeighbours::heroTitleName = []() -> std::string {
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
    // The body model (the dress's own model when the dress names one), built at the origin with its
    // level-of-detail switcher off.
    previews.createUIRoleByVariable = [](ModelVariable mv, std::function<void(ModelVariable)> done) {
        auto& load = PreviewSources::Instance().getTemplateAsync;
        if (!load) return;
        const int resource = CharacterMgr::ParseAvatarAndDressId(mv.ModelAvatar, mv.bodyDressId);
        load(resource, [mv, done](std::shared_ptr<const host::Template> model) mutable {
            if (!model) return;
            host::GameObject& instance = model->Instantiate(nullptr);
            host::Template::StripClone(instance);
            instance.GetTransform().SetPosition(glm::vec3(0));
            instance.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
            if (auto* lod = instance.GetComponent<host::LodGroup>()) lod->SetEnabled(false);
            mv.Model = &instance;
            if (done) done(std::move(mv));
        });
    };
}

}  // namespace

void InstallWorldStartup() {
    host::ModelTemplate::RegisterTemplateComponents();
    WorldLayers::Define();
    // The delayed actions and flying icons run on one controller kept across scene loads.
    TweenEffectController::CreateKept();
    InstallWorldSources();
    InstallSceneSources();
    InstallRoleWorld();
    InstallRoleScreens();
}
