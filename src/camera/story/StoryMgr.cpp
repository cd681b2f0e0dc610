/*
 * Offers the world-side operations of a cutscene: creating and starting the controller, locking
 * the scene, slowing time, and moving, shaking, blurring or fading the main camera. The camera
 * operations look up the main camera on each call and do nothing without one. cgLock is the
 * central switch; its flag isPlayingCG also holds back the controller's periodic trigger check.
 * Timed moves are handed to tweens or helper components, so these methods return before the motion
 * ends and the controller does the waiting.
 */
#include "camera/story/StoryMgr.h"

#include <optional>

#include "base/log/DebugUtil.h"
#include "camera/CameraController.h"
#include "camera/CameraSeams.h"
#include "camera/FadeInOut.h"
#include "camera/ScreenEffects.h"
#include "camera/ShadowProjector.h"
#include "camera/story/CameraMoveLook.h"
#include "camera/story/StoryController.h"
#include "camera/story/StoryType.h"
#include "combat/scene/ActBatBehavior.h"
#include "host/anim/Animator.h"
#include "host/anim/LegacyAnimation.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/ShakeTween.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RenderTexture.h"
#include "ui/screen/UIManager.h"
#include "util/sound/SoundUtil.h"
#include "util/tween/TweenUtil.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

// A pause slows the scene to a tenth and does not stop it: one real second advances it by 0.1 s.
constexpr double kPausedTimeScale = 0.1;
// The character type of NPCs, which a trigger row may keep visible under the lock.
constexpr std::int32_t kNpcType = 2;

// Without both a scene and a hero, cgLock leaves interface layers and characters alone.
bool SceneAndHero() {
    SceneController* scene = SceneController::instance();
    return scene && scene->hero();
}

void SetLayersActive(bool active) {
    for (CanvasLayerOption layer :
         {CanvasLayerOption::Dynamic, CanvasLayerOption::Game, CanvasLayerOption::System})
        if (host::Canvas* canvas = UIManager::GetCanvasLayer(layer))
            canvas->GetGameObject().SetActive(active);
}

// What the world shows of combat (the battle scene's effects and its end effects), held back
// while the lock holds; nothing is made when the scene has none.
void SetCombatActive(bool active) {
    if (host::Engine* engine = host::Engine::Current())
        if (ActBatBehavior* combat = engine->FindObjectOfType<ActBatBehavior>())
            combat->GetGameObject().SetActive(active);
    if (host::GameObject* pool = host::GameObject::Find("EndEffectPool")) pool->SetActive(active);
}

void SetProjectedShadowActive(bool active) {
    if (ShadowProjector* shadow = ShadowProjector::instance()) shadow->GetGameObject().SetActive(active);
}

// The NPCs the task model wants gone once the world shows again; the queue is emptied.
void HideQueuedNpcs() {
    SceneController* scene = SceneController::instance();
    if (!scene) return;
    // Each call takes one id off the queue, and an empty result ends the loop. With no scene the
    // queue is left untouched for a later release.
    while (const std::optional<std::int32_t> npc = CameraSeams::Instance().takeNeedDisableNpc())
        scene->setNpcVisiable(*npc, false);
}

host::Transform* MainCamera() {
    host::Camera* camera = host::Camera::main();
    return camera ? &camera->GetTransform() : nullptr;
}

}  // namespace

void StoryMgr::showStory(std::int32_t storyId, std::int32_t actionGroup) {
    // Story 0 means no story, so no controller is made for it.
    if (storyId == 0) return;
    DebugUtil::log("执行了 显示剧情 storyId:" + std::to_string(storyId), DebugUtil::INFO);
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    host::GameObject& eye = camera->GetGameObject();
    StoryController* controller = eye.GetComponent<StoryController>();
    // An existing controller is reused, so repeated calls do not pile up components on the camera.
    if (!controller) controller = &eye.AddComponent<StoryController>();
    // Nothing plays from here. The two fields are left for the controller's Start, which arms the
    // triggers of the story and may play the group.
    controller->storyId = storyId;
    controller->actionGroup = actionGroup;
}

void StoryMgr::playStoryAction(std::int32_t actionGroup) {
    // Without a live controller the request is dropped; unlike showStory, this does not create
    // one.
    if (StoryController* controller = StoryController::instance())
        controller->loadTriggerStoryAction(actionGroup, true);
}

// fogState counts only while locking; a release turns the fog on whatever was passed. Lock and
// release are plain switches without a counter, so one release undoes any number of locks.
void StoryMgr::cgLock(bool isLock, bool fogState) {
    isPlayingCG = isLock;
    if (CameraController* camera = CameraController::instance()) camera->setCameraLockStat(isLock);
    SetCombatActive(!isLock);
    // With no scene or hero, only the camera lock, the combat effects and the fog are switched.
    if (!SceneAndHero()) {
        if (isLock)
            setFogState(fogState);
        else
            setFogState(true);
        return;
    }
    SetLayersActive(!isLock);
    if (isLock) {
        const StoryController* controller = StoryController::instance();
        // The trigger row that fired last decides whether NPCs stay visible. A group started
        // directly does not change that row, so the previous one still applies.
        const bool keepNpcs =
            controller && controller->currStoryTriggerPo && controller->currStoryTriggerPo->showNpc == 1;
        CharacterMgr::getInstance().setRolesVisibel(false, keepNpcs ? kNpcType : -1);
        SetProjectedShadowActive(false);
        setFogState(fogState);
    } else {
        CharacterMgr::getInstance().setRolesVisibel(true, -1);
        // Must follow the call that shows all roles, which would otherwise bring the queued NPCs
        // back into view.
        HideQueuedNpcs();
        SetProjectedShadowActive(true);
        setFogState(true);
    }
}

void StoryMgr::setFogState(bool fogState) {
    if (host::Engine* engine = host::Engine::Current()) engine->Render().fog = fogState;
}

void StoryMgr::setIsPauseCG(bool pause) {
    isPauseCG = pause;
    // Resuming sets the scale to exactly 1, not to whatever it was before the pause.
    if (host::Engine* engine = host::Engine::Current()) engine->SetTimeScale(pause ? kPausedTimeScale : 1.0);
    // The slowed scene keeps its music at its own pitch.
    SoundUtil::setMusicPitch(pause);
}

void StoryMgr::objPlay(const std::string& objName) {
    host::GameObject* object = host::GameObject::Find(objName);
    if (!object) return;
    if (host::LegacyAnimation* animation = object->GetComponent<host::LegacyAnimation>()) animation->Play();
}

void StoryMgr::objShow(const std::string& objName, bool visibel) {
    host::GameObject* root = host::GameObject::Find("StoryRoot");
    if (!root) return;
    // An object to be shown is sought among the children of StoryRoot and then moved out of it, so
    // clearStoryRoot does not destroy it when the group ends.
    if (visibel) {
        if (host::GameObject* child = root->FindChild(objName)) {
            child->SetActive(true);
            child->SetParent(nullptr, true);
        }
        return;
    }
    if (host::GameObject* object = host::GameObject::Find(objName)) {
        object->SetActive(false);
        // A hidden object is parked under the root, where a later show can find it. If it is still
        // there when the group ends, it is destroyed unless tagged "Flag".
        object->SetParent(root, true);
    }
}

// A hard cut: position and angles change at once, with no tween.
void StoryMgr::cameraSwitch(const glm::vec3& pos, const glm::vec3& angle) {
    host::Transform* camera = MainCamera();
    if (!camera) return;
    camera->SetPosition(pos);
    camera->SetEulerAngles(angle);
}

void StoryMgr::cameraPosition(const glm::vec3& pos, const glm::vec3& angle, float time, host::Ease ease) {
    host::Transform* camera = MainCamera();
    if (!camera) return;
    // The angles jump to their final value immediately; only the position is eased over the given
    // time.
    camera->SetEulerAngles(angle);
    TweenUtil::moveTo(*camera, pos, time, ease, {});
}

void StoryMgr::cameraRotate(const glm::vec3& pos, float time, host::Ease ease) {
    if (host::Transform* camera = MainCamera()) TweenUtil::lookTo(*camera, pos, time, ease, {});
}

void StoryMgr::cameraMoveLookPos(const glm::vec3& pos, const glm::vec3& lookPos, host::Transform* lookObj,
                                 float time, host::Ease ease) {
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    // The movement is left to a component added for this call, which steers position and view
    // together.
    camera->GetGameObject().AddComponent<CameraMoveLook>().moveTo(pos, lookPos, lookObj, time, ease);
}

void StoryMgr::cameraPath(const std::vector<glm::vec3>& paths, const glm::vec3& slot, const glm::vec3& angle,
                          host::Transform* lookObj, float time, host::Ease ease) {
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    camera->GetTransform().SetEulerAngles(angle);
    // A Catmull-Rom curve passes through its control points, so the camera visits each given
    // position instead of only being drawn towards it.
    TweenUtil::movePath(camera->GetTransform(), paths, time, TweenUtil::PathType::CatmullRom, ease, {}, 1);
    // A zero slot means that no look target is given, so the world origin itself cannot be chosen
    // as one. The look runs linearly, whatever easing the path uses.
    if (slot != glm::vec3(0, 0, 0))
        camera->GetGameObject().AddComponent<CameraMoveLook>().moveTo(glm::vec3(0, 0, 0), slot, lookObj, time,
                                                                      host::Ease::Linear);
}

void StoryMgr::cameraView(std::int32_t farClipPlane) {
    if (host::Camera* camera = host::Camera::main()) camera->farClipPlane = static_cast<float>(farClipPlane);
}

void StoryMgr::doScreenShake(float time) {
    host::Transform* camera = MainCamera();
    if (!camera) return;
    // The shake is a tween on the camera's transform, so the start of another group cuts it short
    // through KillTweensOf.
    host::TweenManager::Instance().Start(host::Tweens::ShakePosition(*camera, time, 0.2f, 10, 90, false));
}

void StoryMgr::doFadeInOut(bool inFade, float time, bool white) {
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    host::GameObject& eye = camera->GetGameObject();
    FadeInOut* fade = eye.GetComponent<FadeInOut>();
    // One fade component is kept and reused, so a later fade takes over its state; endGroup
    // inspects the same component to clear a fade left standing.
    if (!fade) fade = &eye.AddComponent<FadeInOut>();
    // The component may have been switched off since its last use, and it is enabled before the
    // new fade starts.
    fade->SetEnabled(true);
    fade->fadeOutTexture = white ? "Texture2D 1x1 white" : "Texture2D 1x1 black";
    fade->color = white ? glm::vec4(1, 1, 1, 1) : glm::vec4(0, 0, 0, 1);
    if (inFade)
        fade->fadeIn(time);
    else
        fade->fadeOut(time);
}

void StoryMgr::screenBlurEffect(float blurFactor, float time) {
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    FastBlurEffect& blur = camera->GetGameObject().AddComponent<FastBlurEffect>();
    blur.downsample = 1;
    blur.blurSize = blurFactor;
    blur.blurIterations = 1;
    blur.shader = "Hidden/FastBlur";
    StoryController* controller = StoryController::instance();
    if (!controller) return;
    // The camera or the effect may be gone before the time is up, so the timer holds a handle and
    // tests it instead of keeping the reference.
    host::Handle<FastBlurEffect> kept(&blur);
    // This delay is not tied to the group's run number, so the blur is still removed on time if
    // the group is skipped or replaced.
    controller->DelayToInvokeDo(
        [kept] {
            if (FastBlurEffect* live = kept.Get()) host::Engine::Destroy(*live);
        },
        time);
}

void StoryMgr::ResetForTests() {
    // Only the static fields are reset; the time scale, the music pitch and the scene keep what
    // the last calls set.
    isPlayingCG = false;
    isPauseCG = false;
    weaponResId = 0;
}
