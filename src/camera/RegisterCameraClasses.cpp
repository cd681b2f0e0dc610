#include "camera/RegisterCameraClasses.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "assets/StartupSeams.h"
#include "camera/BuildingTransparent.h"
#include "camera/BulletTime.h"
#include "camera/CameraController.h"
#include "camera/EffectController.h"
#include "camera/RotateCamera.h"
#include "camera/ShadowProjector.h"
#include "camera/story/RegisterStory.h"
#include "combat/CameraShakeSeam.h"
#include "combat/CombatNeighbours.h"
#include "combat/control/HeroControlSources.h"
#include "core/facade/ClassCatalog.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"
#include "host/timeline/CameraPathFollower.h"
#include "host/widgets/RenderTexture.h"
#include "settings/SettingProxySeams.h"
#include "ui/previewbuilders/PreviewSources.h"
#include "util/sceneobject/WorldCamera.h"
#include "world/NpcSources.h"
#include "world/PlayerSources.h"
#include "world/SceneMoveSources.h"
#include "world/SceneSources.h"
#include "world/characters/Character.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

CameraController* Controller() { return CameraController::instance(); }

void PlayEffect(host::GameObject& effect, bool isClearEffect, float speed) {
    if (EffectController* effects = EffectController::instance())
        effects->playEffect(&effect, isClearEffect, speed);
}

void PlayRoleEffect(std::int32_t resId, host::GameObject& parent, bool isClearEffect, float speed,
                    float posY) {
    if (EffectController* effects = EffectController::instance())
        effects->playRoleEffect(resId, &parent, isClearEffect, speed, posY);
}

void PlaySceneEffect(std::int32_t resId, const glm::vec3& position, const glm::vec3& rotation,
                     bool isClearEffect, float speed, bool isScene) {
    if (EffectController* effects = EffectController::instance())
        effects->playSceneEffect(resId, position, rotation, isClearEffect, speed, isScene);
}

// The world's effects play through the client-wide effect player, and the world is seen through
// the main camera.
void FillWorldSeams() {
    SceneSources& scene = SceneSources::Instance();
    scene.playEffect = &PlayEffect;
    scene.playRoleEffect = &PlayRoleEffect;
    scene.playSceneEffect = &PlaySceneEffect;
    // Players replace an earlier copy of an effect and play it at speed 1.
    PlayerSources& players = PlayerSources::Instance();
    players.playSceneEffect = [](std::int32_t resId, const glm::vec3& position, const glm::vec3& rotation) {
        PlaySceneEffect(resId, position, rotation, true, 1, false);
    };
    players.playRoleEffect = [](std::int32_t resId, host::GameObject& parent) {
        PlayRoleEffect(resId, parent, true, 1, 0);
    };
    players.playEffect = [](host::GameObject& effect) { PlayEffect(effect, false, 1); };
    // The newbie dungeon's title effect, shown over the screens by start-up.
    StartupSeams::Instance().playEffect = &PlayEffect;
    SceneMoveSources::Instance().playRoleEffect = [](std::int32_t resId, host::GameObject& on) {
        PlayRoleEffect(resId, on, true, 1, 0);
    };
    PreviewSources::Instance().currentCameraYaw = []() -> std::optional<float> {
        host::Camera* camera = Controller() ? Controller()->getCurCamera() : host::Camera::main();
        if (!camera) return std::nullopt;
        return camera->GetTransform().EulerAngles().y;
    };
}

// The scene's camera controller, its orbit camera and its screen effects, for the world, combat,
// the HUD and the settings.
void FillCameraSeams() {
    SceneSources& scene = SceneSources::Instance();
    scene.hasCameraController = [] { return Controller() != nullptr; };
    scene.addCameraController = [](host::GameObject& object) {
        if (!Controller()) object.AddComponent<CameraController>();
    };
    scene.addBulletTime = [](host::GameObject& object) {
        if (!object.GetComponent<BulletTime>()) object.AddComponent<BulletTime>();
    };
    scene.clearBulletTime = [] {
        SceneController* controller = SceneController::instance();
        if (BulletTime* bullet =
                controller ? controller->GetGameObject().GetComponent<BulletTime>() : nullptr)
            bullet->clear();
    };
    scene.checkDangerEffect = [] {
        if (CameraController* camera = Controller()) camera->CheckIfShowDangerEffect();
    };
    scene.switchThirdPersonCamera = [] {
        if (CameraController* camera = Controller()) camera->switchThirdPersonCamera();
    };
    scene.resetCameraAngle = [] {
        if (CameraController* camera = Controller()) camera->resetCameraAngle();
    };
    // Teleports ask for the ripple, which this client does not draw.
    scene.waterWave = [] {
        if (CameraController* camera = Controller()) camera->startWaterWaveEffect(1, 0.5f, 0.8f, 3);
    };
    scene.setCameraTarget = [](host::Transform& target) {
        if (CameraController* camera = Controller()) camera->setTarget(target);
    };
    PlayerSources& players = PlayerSources::Instance();
    players.setCameraTarget = [](Character& character) {
        if (CameraController* camera = Controller())
            camera->setTarget(character.GetGameObject().GetTransform());
    };
    players.startRadialBlur = [](float blurFactor, float seconds) {
        if (CameraController* camera = Controller()) camera->startRadialBlur(blurFactor, seconds);
    };
    NpcSources& npcs = NpcSources::Instance();
    npcs.setCameraTarget = [](host::GameObject* target) {
        if (CameraController* camera = Controller(); camera && target)
            camera->setTarget(target->GetTransform());
    };
    npcs.setCameraDistance = [](float distance) {
        if (CameraController* camera = Controller()) camera->setCameraDistance(distance);
    };
    SceneMoveSources::Instance().updateDangerEffect = [] {
        if (CameraController* camera = Controller()) camera->CheckIfShowDangerEffect();
    };
    SettingProxySeams::Instance().setCameraDistance = [](float distance) {
        if (CameraController* camera = Controller()) camera->setCameraDistance(distance);
    };
    WorldCamera& world = WorldCamera::Instance();
    world.getCurCamera = []() -> host::Camera* {
        return Controller() ? Controller()->getCurCamera() : nullptr;
    };
    world.isVisible = [](const host::Bounds& bounds, const host::Camera& camera) {
        return CameraController::IsVisible(bounds, camera);
    };
    HeroControlSources::Instance().cameraDegree = [] { return CameraController::cameraDegree; };
    CombatNeighbours& combat = CombatNeighbours::Instance();
    combat.cameraResettingAngle = [] {
        CameraController* camera = Controller();
        return camera && camera->rotateCamera && camera->rotateCamera->isResetCameraAngle;
    };
    CameraShakeSeam::Instance().holdCameraForShake = [](float seconds) {
        if (CameraController* camera = Controller()) camera->holdForShake(seconds);
    };
}

}  // namespace

void RegisterCameraClasses(ClassCatalog& catalog) {
    RegisterStoryClasses(catalog);
    ShadowProjector::RegisterTemplateComponent();
    host::CameraPathFollower::RegisterTemplateComponent();
    host::Layers::Define(BuildingTransparent::kLayerNumber, BuildingTransparent::kLayer);
    FillWorldSeams();
    FillCameraSeams();
}
