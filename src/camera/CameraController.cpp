/*
 * Runs the world camera of a scene: Awake finds or makes its rig, setTarget gives it something to
 * follow, and LateUpdate serves it each frame. In third-person mode LateUpdate only measures the
 * heading; otherwise RotateCamera does the orbit. The component's enabled flag is the camera lock,
 * and the delayed re-enabling after a new target or a shake is skipped during a cutscene. Screen
 * effects are optional components on the rig, switched through SwitchEffect, with one-shot timers
 * ending the radial and motion blur.
 */
#include "camera/CameraController.h"

#include <cmath>
#include <system_error>

#include <glm/glm.hpp>

#include "base/log/DebugUtil.h"
#include "camera/BloomEffect.h"
#include "camera/BuildingTransparent.h"
#include "camera/BulletTime.h"
#include "camera/DepthOfFiled.h"
#include "camera/HpDangerEffect.h"
#include "camera/RadialBlurEffect.h"
#include "camera/RotateCamera.h"
#include "camera/ScreenEffects.h"
#include "camera/WaterWaveEffect.h"
#include "combat/control/RoleControlProxy.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/GameConstants.h"
#include "host/capture/Capture.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Application.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "host/system/LocalTime.h"
#include "host/timeline/CameraPathFollower.h"
#include "host/widgets/CameraDrawing.h"
#include "host/widgets/RenderTexture.h"
#include "settings/stored/SettingProxy.h"
#include "ui/tips/PopTips.h"
#include "util/math/MapUtil.h"
#include "util/timer/TimerController.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneController.h"

namespace {

CameraController* gInstance = nullptr;

constexpr std::int32_t kAutoTurnScene = 212007;
constexpr int kStatusMove = 1;

Hero* SceneHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

// The handle turns false if the controller is destroyed during the wait. Under a cutscene the
// controller is left disabled, and this coroutine does not try again.
host::Task EnableAtEndOfFrame(host::Handle<CameraController> controller) {
    co_await host::WaitForEndOfFrame{};
    if (controller && !SharedFactsSeams::PlayingCG()) controller->SetEnabled(true);
}

host::Task EnableAfter(host::Handle<CameraController> controller, double seconds) {
    co_await host::WaitForSeconds{seconds};
    if (controller && !SharedFactsSeams::PlayingCG()) controller->SetEnabled(true);
}

}  // namespace

CameraController* CameraController::instance() { return gInstance; }

CameraController::CameraController()
    : distance(CameraInfoType::DISTANCE_NEAR), farDistance(CameraInfoType::DISTANCE_NEAR) {}

void CameraController::Awake() {
    gInstance = this;
    // The distances are static, so they outlast the controller, and they are set before
    // RotateCamera is added further down. A lookDownDistance of 9 gives 9 near and 12 far.
    if (const auto& scene = SceneController::curScenePo) {
        // A row without a distance would put the camera inside the hero: the last scene's stay.
        if (scene->lookDownDistance > 0) {
            CameraInfoType::DISTANCE_NEAR = static_cast<float>(scene->lookDownDistance);
            CameraInfoType::DISTANCE_FAR = static_cast<float>(scene->lookDownDistance + 3);
        } else {
            DebugUtil::log(
                "CameraController: scene " + std::to_string(scene->id) + " has no lookDownDistance",
                DebugUtil::WARNING);
        }
    }
    // A controller with a parent looks only beneath it; GameObject::Find is used just when there
    // is no parent.
    host::GameObject* parent = GetGameObject().Parent();
    host::GameObject* rig = parent ? parent->FindChild(kRigPath) : host::GameObject::Find(kRigPath);
    if (!rig) {
        // Scene content without a rig still needs a world camera: one is made where the rig goes.
        DebugUtil::log(std::string("CameraController: the scene has no ") + kRigPath + ", one is made",
                       DebugUtil::WARNING);
        host::GameObject& holder = host::GameObject::Create("camers", parent);
        rig = &host::GameObject::Create("rotateCamera", &holder);
    }
    host::Camera* camera = rig->GetComponent<host::Camera>();
    if (!camera) {
        camera = &rig->AddComponent<host::Camera>();
        rig->SetTag("MainCamera");
    }
    currCamera = camera;
    // Added here and not in Start, so that a setTarget arriving between the two already finds
    // them.
    rotateCamera = &rig->AddComponent<RotateCamera>();
    buildingTransparent = &rig->AddComponent<BuildingTransparent>();
    SetEnabled(false);
}

void CameraController::Start() {
    if (host::GameObject* rig = rotateCamera ? &rotateCamera->GetGameObject() : nullptr) {
        // GetComponent may find nothing; the handle then stays empty and the matching start and
        // stop calls switch nothing.
        motionBlur = rig->GetComponent<MotionBlurEffect>();
        radialBlurEffect = rig->GetComponent<RadialBlurEffect>();
        depthOfFiled = rig->GetComponent<DepthOfFiled>();
        waterWaveEffect = rig->GetComponent<WaterWaveEffect>();
        bloomAndLensFlares = rig->GetComponent<BloomEffect>();
        beautify = rig->GetComponent<BeautifyEffect>();
    }
    if (auto* settings = host::Registered<SettingProxy>()) {
        if (settings->settingModel.iQuality >= 2 && beautify) beautify->SetEnabled(true);
    }
    InitHpdangerEffect();
}

void CameraController::OnDestroy() {
    if (radialBlurTimer_) TimerController::getInstance().deleteTimer(radialBlurTimer_);
    if (motionBlurTimer_) TimerController::getInstance().deleteTimer(motionBlurTimer_);
    // The next scene's controller may have run Awake already, and its pointer must not be wiped.
    if (gInstance == this) gInstance = nullptr;
}

host::Camera* CameraController::getCurCamera() const { return currCamera.Get(); }

void CameraController::setTarget(host::Transform& target) {
    if (rotateCamera) rotateCamera->setTarget(target);
    if (buildingTransparent) buildingTransparent->targetObject = &target.GetGameObject();
    StartCoroutine(EnableAtEndOfFrame(host::Handle<CameraController>(this)));
}

void CameraController::setCameraLockStat(bool isLock) { SetEnabled(!isLock); }

void CameraController::holdForShake(float seconds) {
    SetEnabled(false);
    host::Engine::Require().StartCoroutine(EnableAfter(host::Handle<CameraController>(this), seconds),
                                           host::Handle<host::Object>(this));
}

void CameraController::resetCameraAngle() {
    if (rotateCamera) rotateCamera->setCameraDistanceState(CameraDistanceType::far);
}

void CameraController::setCameraDistanceState(CameraDistanceType state) {
    if (rotateCamera) rotateCamera->setCameraDistanceState(state);
}

// Asks RotateCamera to move to a new distance. It leaves `distance` alone, unlike setDistance,
// whose value reaches the rig through thirdParamsSets during bullet time or through
// switchThirdPersonCamera.
void CameraController::setCameraDistance(float value) {
    farDistance = value;
    if (!rotateCamera) return;
    rotateCamera->targetDistance = value;
    rotateCamera->isChangeDistance = true;
}

void CameraController::setDistance(float value) {
    distance = value;
    Hero* hero = SceneHero();
    if (hero && hero->infoBar()) hero->infoBar()->updateBarPos();
}

void CameraController::switchThirdPersonCamera() {
    host::GameObject* follower = host::GameObject::Find(kThirdPersonObject);
    Hero* hero = SceneHero();
    host::Camera* camera = getCurCamera();
    // Checked together before anything changes, so a missing piece leaves the mode as it was. The
    // path follower itself is optional.
    if (!follower || !hero || !camera) return;
    if (auto* rail = follower->GetComponent<host::CameraPathFollower>())
        rail->SetPlayer(&hero->GetTransform());
    const glm::quat rotation = host::EulerToRotation({35, 350, 0});
    camera->GetTransform().SetRotation(rotation);
    // Places the camera `distance` units back along its own rotated z axis, so that the hero lies
    // straight along that axis.
    camera->GetTransform().SetPosition(hero->GetTransform().Position() +
                                       rotation * glm::vec3(0, 0, -distance));
    cameraType = CameraCtrlType::thirdPerson;
}

// Bullet time lives on the scene controller's object. Outside it nothing is copied here, and
// RotateCamera goes on with its own distance.
void CameraController::thirdParamsSets() {
    SceneController* scene = SceneController::instance();
    if (!scene || !rotateCamera) return;
    BulletTime* bullet = scene->GetGameObject().GetComponent<BulletTime>();
    if (bullet && bullet->isPlaying) rotateCamera->distance = distance;
}

void CameraController::LateUpdate() {
    if (cameraType == CameraCtrlType::thirdPerson) {
        Hero* hero = SceneHero();
        host::Camera* camera = getCurCamera();
        if (hero && camera) {
            const glm::vec3 from = hero->GetTransform().Position();
            const glm::vec3 to = camera->GetTransform().Position();
            cameraDegree = MapUtil::getDegree(from.x, from.z, to.x, to.z);
        }
    } else {
        // Comes before update, so that the distance BulletTime wrote is used in the same frame.
        thirdParamsSets();
        if (rotateCamera) rotateCamera->update();
    }
    autoTurn();
    stepRadialBlurFade();
}

void CameraController::autoTurn() {
    if (!SceneController::curScenePo || SceneController::curScenePo->id != kAutoTurnScene) return;
    Hero* hero = SceneHero();
    if (!hero || !hero->fms || hero->fms->currentStatus() != kStatusMove) return;
    const float now = static_cast<float>(host::Engine::Require().Time().time);
    if (now - checkTime < 3) return;
    // Stamped before the joystick test, so a check refused there still uses up its turn: refused
    // at 12 s, the next comes no sooner than 15 s.
    checkTime = now;
    auto* control = host::Registered<RoleControlProxy>();
    if (control && control->isJoyStick) return;
    if (rotateCamera) rotateCamera->setCameraAngleX(hero->GetTransform().EulerAngles(), 75);
}

// Runs the fade that stopRadialBlur starts. -1 means idle; above 0 the factor drops by 0.002 a
// frame, so 0.1 takes about 50 frames whatever the frame rate. Once it is no longer above 0, the
// effect's factor is zeroed, the marker goes back to -1 and the effect is switched off.
void CameraController::stepRadialBlurFade() {
    if (radialBlurFactor == -1) return;
    if (radialBlurFactor > 0) {
        radialBlurFactor -= 0.002f;
        startRadialBlur(radialBlurFactor, 0);
    } else {
        radialBlurFactor = -1;
        startRadialBlur(0, 0);
        stopRadialBlur(nullptr);
    }
}

void CameraController::SwitchEffect(host::Component* effect, const char* name, bool on) {
    // Ignoring a repeat keeps the per-frame calls of the radial fade from filling the list with
    // equal entries.
    if (!effect || effect->IsEnabled() == on) return;
    effect->SetEnabled(on);
    effectSwitches.push_back(std::string(name) + (on ? " on" : " off"));
    while (effectSwitches.size() > kSwitchesKept) effectSwitches.pop_front();
}

void CameraController::startRadialBlur(float blurFactor, float time) {
    if (!radialBlurEffect) return;
    radialBlurEffect->blurFactor = blurFactor;
    SwitchEffect(radialBlurEffect.Get(), "radial-blur", true);
    // With no time the blur stays on until something else ends it, and a timer already running is
    // left alone.
    if (time > 0) {
        // The old timer goes first, so that its earlier end cannot cut the new blur short.
        if (radialBlurTimer_) TimerController::getInstance().deleteTimer(radialBlurTimer_);
        radialBlurTimer_ = TimerController::getInstance().createTimer(time, 1);
        host::Handle<CameraController> self(this);
        radialBlurTimer_->addTimerEventListener([self](Timer& fired) {
            if (!self) return;
            // The copy keeps the timer alive while stopRadialBlur resets the member. The
            // comparison drops an event from a timer that has since been replaced.
            std::shared_ptr<Timer> timer = self->radialBlurTimer_;
            if (timer.get() == &fired) self->stopRadialBlur(timer);
        });
        radialBlurTimer_->start();
    }
}

// Null switches the effect off at once. A timer instead hands the current strength to
// radialBlurFactor, and LateUpdate fades it out from there with the effect still on.
void CameraController::stopRadialBlur(const std::shared_ptr<Timer>& timer) {
    if (!timer) {
        SwitchEffect(radialBlurEffect.Get(), "radial-blur", false);
        return;
    }
    if (radialBlurEffect) radialBlurFactor = radialBlurEffect->blurFactor;
    // The argument may be a reference to radialBlurTimer_ itself, which the next line empties;
    // without the copy, the stop call would then go through a null pointer.
    std::shared_ptr<Timer> kept = timer;
    if (radialBlurTimer_ == kept) radialBlurTimer_.reset();
    kept->stop();
    TimerController::getInstance().deleteTimer(kept);
}

void CameraController::startMotionBlur(float blurAmount, float time) {
    if (!motionBlur) return;
    motionBlur->blurAmount = blurAmount;
    SwitchEffect(motionBlur.Get(), "motion-blur", true);
    // Unlike the radial blur, each call arms a timer, even for a time of 0, and its end cuts the
    // blur off with no fade.
    if (motionBlurTimer_) TimerController::getInstance().deleteTimer(motionBlurTimer_);
    motionBlurTimer_ = TimerController::getInstance().createTimer(time, 1);
    host::Handle<CameraController> self(this);
    motionBlurTimer_->addTimerEventListener([self](Timer& fired) {
        if (!self) return;
        std::shared_ptr<Timer> timer = self->motionBlurTimer_;
        if (timer.get() == &fired) self->stopMotionBlur(timer);
    });
    motionBlurTimer_->start();
}

void CameraController::stopMotionBlur(const std::shared_ptr<Timer>& timer) {
    SwitchEffect(motionBlur.Get(), "motion-blur", false);
    // The effect is off by now in either case; a null timer leaves one that is running to expire
    // by itself.
    if (!timer) return;
    std::shared_ptr<Timer> kept = timer;
    if (motionBlurTimer_ == kept) motionBlurTimer_.reset();
    kept->stop();
    TimerController::getInstance().deleteTimer(kept);
}

void CameraController::startDepthOfFiled(float focalDistance) {
    if (!depthOfFiled) return;
    depthOfFiled->focalDistance = focalDistance;
    SwitchEffect(depthOfFiled.Get(), "depth-of-field", true);
}

void CameraController::stopDepthOfFiled() { SwitchEffect(depthOfFiled.Get(), "depth-of-field", false); }

void CameraController::startWaterWaveEffect(float, float, float, float) {}

void CameraController::stopWaterWaveEffect(const std::shared_ptr<Timer>&) {
    SwitchEffect(waterWaveEffect.Get(), "water-wave", false);
}

// Can be called repeatedly: it returns once the effect is held, tries anew when the layer was not
// there earlier, and reuses a component already on the layer in place of adding a second.
void CameraController::InitHpdangerEffect() {
    if (m_hpDangerEffect) return;
    host::GameObject* layer = host::GameObject::Find(HpDangerEffect::kLayerObject);
    if (!layer) return;
    HpDangerEffect* effect = layer->GetComponent<HpDangerEffect>();
    if (!effect) effect = &layer->AddComponent<HpDangerEffect>();
    m_hpDangerEffect = effect;
}

void CameraController::CheckIfShowDangerEffect() {
    Hero* hero = SceneHero();
    if (!hero || !hero->fms || !hero->characterVo) return;
    const float hp = static_cast<float>(hero->characterVo->batHp);
    const float maxHp = static_cast<float>(hero->characterVo->batHpMax);
    InitHpdangerEffect();
    HpDangerEffect* effect = m_hpDangerEffect.Get();
    if (!effect) return;
    // The threshold itself counts as danger; zero hit points does not, so the warning stops at
    // death.
    if (hp <= maxHp * HPDangerValue && hp > 0)
        effect->StartDoEffect();
    else
        effect->StopDoEffect();
}

void CameraController::DoCureEffect() {
    InitHpdangerEffect();
    if (HpDangerEffect* effect = m_hpDangerEffect.Get()) effect->StartDoCureEffect();
}

// The parts are not padded: minute 5 gives "5", not "05". Names sorted as text therefore do not
// follow time, since minute 10 comes before minute 9.
std::string CameraController::ScreenshotName(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond) {
    return std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(day) + "_" +
           std::to_string(hour) + "_" + std::to_string(minute) + "_" + std::to_string(second) + "_" +
           std::to_string(millisecond) + ".png";
}

// Returns the full path of the written PNG, or an empty string when there is no camera or the
// write fails; a failed write is logged and shows no tip.
std::string CameraController::captureCamera() {
    host::Camera* camera = getCurCamera();
    if (!camera) return {};
    const int width = host::Screen::width();
    const int height = host::Screen::height();
    const host::LocalTimeReading now = host::LocalTime::Now();
    const std::string name =
        ScreenshotName(now.year, now.month, now.day, now.hour, now.minute, now.second, now.millisecond);
    host::RenderTexture target(width, height, 32);
    host::RenderTexture* previous = camera->targetTexture;
    camera->targetTexture = &target;
    host::CameraDrawing::Render(*camera);
    const host::Picture picture = host::Capture::CameraTarget(*camera, width, height);
    // `target` dies with this call, so the camera must not keep pointing at it. That also covers a
    // previous pointer that happens to equal its address: it becomes null.
    camera->targetTexture = previous == &target ? nullptr : previous;
    const std::filesystem::path folder = host::Application::PersistentDataPath();
    const std::filesystem::path path = folder / name;
    std::string error;
    if (!host::Capture::WritePng(picture, path, error)) {
        DebugUtil::log("captureCamera: " + error, DebugUtil::ERROR);
        return {};
    }
    DebugUtil::log(std::string(kScreenshotTip) + path.string(), DebugUtil::INFO);
    PopTips::ShowPopTips(std::string(kScreenshotTip) + name);
    return path.string();
}

bool CameraController::IsVisible(const host::Bounds& bounds, const host::Camera& camera) {
    return camera.IsVisible(bounds);
}
