#include "camera/RegisterCameraClasses.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "assets/StartupSeams.h"
#include "camera/EffectController.h"
#include "camera/ShadowProjector.h"
#include "camera/story/RegisterStory.h"
#include "core/facade/ClassCatalog.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "ui/previewbuilders/PreviewSources.h"
#include "world/PlayerSources.h"
#include "world/SceneMoveSources.h"
#include "world/SceneSources.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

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
                     bool isClearEffect, float speed) {
    SceneObjectFactory::createEffect(resId,
                                     [position, rotation, isClearEffect, speed](host::GameObject& effect) {
                                         effect.GetTransform().SetPosition(position);
                                         effect.GetTransform().SetEulerAngles(rotation);
                                         PlayEffect(effect, isClearEffect, speed);
                                     });
}

// The world's effects play through the client-wide effect player, and the world is seen through
// the main camera.
void FillWorldSeams() {
    SceneSources& scene = SceneSources::Instance();
    scene.switchThirdPersonCamera = &LookDownOnTheScene;
    scene.playEffect = &PlayEffect;
    scene.playRoleEffect = &PlayRoleEffect;
    scene.playSceneEffect = &PlaySceneEffect;
    // Players replace an earlier copy of an effect and play it at speed 1.
    PlayerSources& players = PlayerSources::Instance();
    players.playSceneEffect = [](std::int32_t resId, const glm::vec3& position, const glm::vec3& rotation) {
        PlaySceneEffect(resId, position, rotation, true, 1);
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
        host::Camera* camera = host::Camera::main();
        if (!camera) return std::nullopt;
        return camera->GetTransform().EulerAngles().y;
    };
}

}  // namespace

void RegisterCameraClasses(ClassCatalog& catalog) {
    RegisterStoryClasses(catalog);
    ShadowProjector::RegisterTemplateComponent();
    FillWorldSeams();
}
