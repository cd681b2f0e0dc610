/*
 * Keeps a camera on an orbit around a target from a yaw x, a pitch y and a distance, all of which
 * input and timed glides change. Each update turns the angles first, then writes the camera
 * transform, and reads zoom input and moves the distance last, so a zoom step shows in the next
 * frame's placement. Public setters such as setCameraAngle and setCameraDistanceState do not move
 * the camera themselves: they store a goal and raise an isChange flag that later updates work off.
 * Far, medium and near views share those goals, and while a turn runs, dragging is ignored.
 */
#include "camera/RotateCamera.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include <glm/glm.hpp>

#include "base/log/DebugUtil.h"
#include "camera/BulletTime.h"
#include "camera/CameraParams.h"
#include "camera/CameraSeams.h"
#include "combat/control/RoleControlProxy.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GameConstants.h"
#include "core/records/IdValueVO.h"
#include "core/records/ResourcePo.h"
#include "core/records/SystemParamPo.h"
#include "host/input/Input.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RenderTexture.h"
#include "role/RoleInfoProxy.h"
#include "settings/stored/SettingProxy.h"
#include "ui/press/UIHelper.h"
#include "ui/screen/CanvasLayerOption.h"
#include "ui/screen/UIManager.h"
#include "util/math/MapUtil.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "world/SceneSeams.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

// Pixels of pointer travel to the input axis a drag reads.
constexpr float kAxisPerPixel = 0.1f;

// Does nothing when no facade exists, so camera code can notify without checking first.
void Notify(const char* name, std::any body = {}) {
    if (host::Facade* facade = host::Facade::Current()) facade->SendNotification(name, std::move(body));
}

float FrameTime() { return static_cast<float>(host::Engine::Require().Time().deltaTime); }

// Once a finger is down, only the first touch counts and the mouse is ignored; the press lasts for
// the single frame in which that touch began.
bool PrimaryDown() {
    if (host::Input::touchCount() > 0) return host::Input::GetTouch(0).phase == host::TouchPhase::Began;
    return host::Input::GetMouseButtonDown(0);
}

bool PrimaryHeld() { return host::Input::touchCount() > 0 || host::Input::GetMouseButton(0); }

glm::vec2 PrimaryPosition() {
    if (host::Input::touchCount() > 0) return host::Input::GetTouch(0).position;
    return host::Input::mousePosition();
}

void ShowDynamicLayer(bool shown) {
    if (host::Canvas* canvas = UIManager::GetCanvasLayer(CanvasLayerOption::Dynamic))
        canvas->GetGameObject().SetActive(shown);
}

void HaloFlare(bool shown) {
    if (SceneController* scene = SceneController::instance()) scene->setHaloFlareState(shown);
}

const char* StateName(CameraDistanceType state) {
    switch (state) {
        case CameraDistanceType::far:
            return "far";
        case CameraDistanceType::medium:
            return "medium";
        case CameraDistanceType::near:
            return "near";
    }
    return "state";
}

// std::to_chars gives the shortest text that reads back as the same float, whatever the locale:
// 2.5 becomes "2.5" and 4 becomes "4". That form fits in the 32 characters, so the error code is
// not checked.
std::string Decimal(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// Null while there is no scene controller, so callers must test the result.
Hero* SceneHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

}  // namespace

RotateCamera::RotateCamera()
    : distance(CameraInfoType::DISTANCE_NEAR), targetDistance(CameraInfoType::DISTANCE_NEAR) {}

// Without a current scene only the camera handle is set and the start view is left alone.
void RotateCamera::Awake() {
    _camera = GetGameObject().GetComponent<host::Camera>();
    const auto& scene = SceneController::curScenePo;
    if (!scene) return;
    std::string view = scene->cameraInitView;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    // A missing role counts as level 0, so it never takes this branch. If row 473 is absent, the
    // scene's own view text stays in use.
    if (level == 1 && scene->mapScence == 91007) {
        if (const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(473))
            view = row->param;
    }
    try {
        init(view);
    } catch (const std::invalid_argument& error) {
        // A scene row without a usable start view keeps the built-in angles.
        DebugUtil::log(std::string("RotateCamera: ") + error.what(), DebugUtil::ERROR);
        _camera = GetGameObject().GetComponent<host::Camera>();
    }
}

// ParseStartView throws before any angle is assigned, so a bad text leaves initX and initY as they
// were. These two are also the goal that resetCameraAngle returns to.
void RotateCamera::init(const std::string& cameraInitView) {
    _camera = GetGameObject().GetComponent<host::Camera>();
    const CameraStartView start = CameraParams::ParseStartView(cameraInitView);
    initX = start.yaw;
    initY = start.pitch;
    x = static_cast<float>(initX);
    y = static_cast<float>(initY);
    // Euler angles are pitch first, so y goes before x; the same swap appears wherever the two are
    // written to the transform.
    if (host::Camera* camera = _camera.Get()) camera->GetTransform().SetEulerAngles({y, x, 0});
    settingProxy_ = host::Registered<SettingProxy>();
    if (!settingProxy_) return;
    distance = settingProxy_->settingModel.blViewSight ? CameraInfoType::DISTANCE_FAR
                                                       : CameraInfoType::DISTANCE_NEAR;
    // The controller keeps the starting distance as the far distance, which the far view later
    // glides back to and place() measures its height offset from.
    if (CameraController* controller = CameraController::instance()) controller->farDistance = distance;
}

void RotateCamera::setTarget(host::Transform& value) {
    target = &value.GetGameObject();
    // The UI camera is looked up by name once and then kept; if it was not found, the next
    // setTarget tries again.
    if (!uiCamera) {
        if (host::GameObject* object = host::GameObject::Find("UI Camera"))
            uiCamera = object->GetComponent<host::Camera>();
    }
}

// Wraps by one turn at most before clamping. With limits -15 and 40, 370 becomes 10 and stays,
// while 300 is not wrapped and ends at 40.
float RotateCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

// True when the fingers moved apart: a gap growing from 100 to 120 pixels enlarges, an unchanged
// gap does not.
bool RotateCamera::isEnlarge(const glm::vec2& oP1, const glm::vec2& oP2, const glm::vec2& nP1,
                             const glm::vec2& nP2) {
    return glm::length(nP1 - nP2) > glm::length(oP1 - oP2);
}

// A set bit means the function is closed; without a scene the result is 0 and nothing is closed. A
// value of 192 (128 + 64) closes both turning and zooming.
std::int32_t RotateCamera::sceneFunctionsClosed() const {
    return SceneController::curScenePo ? SceneController::curScenePo->funtionClose : 0;
}

bool RotateCamera::heroOnMount() const {
    Hero* hero = SceneHero();
    return hero && hero->isRidingHorse;
}

void RotateCamera::update() {
    host::GameObject* targetObject = target.Get();
    host::Camera* camera = _camera.Get();
    if (!targetObject || !camera) return;
    host::Transform* followed = &targetObject->GetTransform();
    const glm::vec2 pointer = PrimaryPosition();
    // The first frame of a press has no earlier pointer position, so its delta is zero and the
    // view does not jump to a new finger. Moving 30 pixels in a later frame gives 3.
    dragDelta_ = pointerKnown_ && PrimaryHeld() ? (pointer - lastPointer_) * kAxisPerPixel : glm::vec2(0);
    pressTest();
    drag();
    // Both turns read the camera's current angles and write x and y, so they must run before
    // place() puts the new values on the transform.
    changeCameraX(targetAngle);
    changeCameraY(targetAngle);
    place();
    zoomInput();
    changeCameraDistance();
    // The shared heading is held still during an automatic yaw turn, except for one started by
    // setCameraAngleX, which raises isResetCameraAngle to keep it following.
    if (!(isChangeCameraX && !isResetCameraAngle)) {
        const glm::vec3 from = followed->Position();
        const glm::vec3 to = camera->GetTransform().Position();
        CameraController::cameraDegree = MapUtil::getDegree(from.x, from.z, to.x, to.z);
    }
    lastPointer_ = pointer;
    pointerKnown_ = PrimaryHeld();
}

// Decides once, when the press begins, whether the whole drag belongs to the UI; isTouchUI then
// holds until the next press. Relies on update() having checked the target.
void RotateCamera::pressTest() {
    if (!PrimaryDown()) return;
    const glm::vec3 p = SceneObjectUtil::worldToUI(target->GetTransform().Position() + glm::vec3(0, 1, 0));
    glm::vec2 q = PrimaryPosition();
    if (host::Camera* ui = uiCamera.Get()) {
        const glm::vec3 world = ui->ScreenPointToRay(q).origin;
        q = {world.x, world.y};
    }
    const double r = MapUtil::getRange(p.x, p.y, q.x, q.y);
    // The circle around the target in which a press can turn the camera shrinks with distance:
    // radius 470 at distance 2, 440 at distance 4. Outside it the press is treated as a UI touch
    // without a raycast.
    if (r < 500 - 15 * distance)
        isTouchUI = UIHelper::CheckRaycastGuiElements();
    else
        isTouchUI = true;
}

void RotateCamera::drag() {
    // currTouchCount was stored by zoomInput in the previous frame, so a drag needs one finger in
    // two frames running. zoomInput also zeroes it during joystick use or bullet time, which stops
    // the drag here.
    if (host::Input::touchCount() != 1 || currTouchCount != 1) return;
    if (isChangeCameraX || isChangeCameraY) return;
    if (host::Input::GetTouch(0).phase != host::TouchPhase::Moved) return;
    if (isTouchUI || (sceneFunctionsClosed() & kNoRotate) != 0) return;
    rotateCam();
}

void RotateCamera::rotateCam() {
    if (isTouchUI || isChangeCameraX || isChangeCameraY || (sceneFunctionsClosed() & kNoRotate) != 0) return;
    // A delta of 3 at xSpeed 250 turns the yaw by 15 degrees. Yaw is left unclamped so the camera
    // can circle freely.
    x += dragDelta_.x * xSpeed * 0.02f;
    // In the far view the pitch is fixed; in the others it stays between yMinLimit, which the
    // chosen view sets, and yMaxLimit.
    if (distanceState != CameraDistanceType::far) {
        y += dragDelta_.y * ySpeed * -0.02f;
        y = ClampAngle(y, yMinLimit, yMaxLimit);
    }
    if (SceneController* scene = SceneController::instance()) scene->rayIsMove = false;
    Notify(NotificationConstant::MAIN_UI_ADDITIONAL_VIEW_OPEN,
           IdValueVO<std::string, bool>("BtnAdjustView", true));
}

// Steps the yaw toward the goal at speedX, measured from the transform rather than from x, and
// lands exactly on the goal once a step would reach it.
void RotateCamera::changeCameraX(const glm::vec3& angle) {
    if (!isChangeCameraX) return;
    const float step = speedX * FrameTime();
    const float current = _camera->GetTransform().EulerAngles().y;
    const float d = std::fabs(current - angle.y);
    if (step < d) {
        // A gap over 180 degrees flips the step so the turn takes the short way round. From 350 to
        // 10 the gap is 340, so a step of 7.6 gives 357.6 instead of 342.4.
        moveValue = d > 180 ? -step : step;
        x = angle.y < current ? current - moveValue : current + moveValue;
    } else {
        x = angle.y;
        isChangeCameraX = false;
        isResetCameraAngle = false;
    }
}

// Works like changeCameraX, but on pitch with speedY and its own flag, so the two turns may end in
// different frames.
void RotateCamera::changeCameraY(const glm::vec3& angle) {
    if (!isChangeCameraY) return;
    const float step = speedY * FrameTime();
    const float current = _camera->GetTransform().EulerAngles().x;
    const float d = std::fabs(current - angle.x);
    if (step < d) {
        moveValue = d > 180 ? -step : step;
        y = angle.x < current ? current - moveValue : current + moveValue;
    } else {
        y = angle.x;
        isChangeCameraY = false;
    }
}

void RotateCamera::place() {
    CameraController* controller = CameraController::instance();
    const float far = controller ? controller->farDistance : CameraInfoType::DISTANCE_NEAR;
    rolePos = target->GetTransform().Position();
    // Raises the look point as the camera comes closer: with a far distance of 12 and a distance
    // of 2 it adds 0.4 to roleLookY.
    rolePos.y += roleLookY + (far - distance) * 0.04f;
    rotation = host::EulerToRotation({y, x, 0});
    // Backing off along the rotated view axis keeps the look point in the centre of the picture at
    // any angle.
    position = rolePos + rotation * glm::vec3(0, 0, -distance);
    host::Transform& transform = _camera->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
}

void RotateCamera::zoomInput() {
    host::Facade* facade = host::Facade::Current();
    if (!proxy_ && facade) proxy_ = facade->RetrieveProxy<RoleControlProxy>(RoleControlProxy::NAME);
    // The cached proxy is compared with the registered one every frame. When they differ it is
    // dropped and input is skipped, and the next frame fetches the new one.
    if (!proxy_ || (facade && facade->RetrieveProxy<RoleControlProxy>(RoleControlProxy::NAME) != proxy_)) {
        proxy_ = nullptr;
        currTouchCount = 0;
        return;
    }
    SceneController* scene = SceneController::instance();
    BulletTime* bullet = scene ? scene->GetGameObject().GetComponent<BulletTime>() : nullptr;
    if (proxy_->isJoyStick || !scene || !bullet || bullet->isPlaying) {
        currTouchCount = 0;
        return;
    }
    // Recomputed each frame, so dismounting restores 0.9. A mount's resource row overrides the 1.3
    // default: a cameraHeight of 15 gives 1.5.
    roleLookY = 0.9f;
    if (Hero* hero = SceneHero(); hero && hero->isRidingHorse) {
        roleLookY = 1.3f;
        if (hero->characterVo) {
            if (const ResourcePo* resource = StaticDataManager::Instance().GetStaticData<ResourcePo>(
                    hero->characterVo->horseResourceId))
                roleLookY = static_cast<float>(resource->cameraHeight) * 0.1f;
        }
    }
    const float scroll = host::Input::mouseScrollDelta().y;
    if (scroll != 0 && !UIHelper::CheckRaycastGuiElements() && !isChangeDistance) zoomCamera(scroll > 0);
    currTouchCount = host::Input::touchCount();
    // The wheel step above may just have started a glide, so isChangeDistance is tested again
    // before a pinch is read.
    if (currTouchCount >= 2 && !UIHelper::CheckRaycastGuiElements() && !isChangeDistance) {
        const host::Touch first = host::Input::GetTouch(0);
        const host::Touch second = host::Input::GetTouch(1);
        if (first.phase == host::TouchPhase::Moved || second.phase == host::TouchPhase::Moved) {
            const bool enlarge = isEnlarge(oldPosition1, oldPosition2, first.position, second.position);
            oldPosition1 = first.position;
            oldPosition2 = second.position;
            zoomCamera(enlarge);
        }
    }
}

// Zooming in jumps straight to near from either other view, while zooming out goes one step at a
// time, near to medium to far. At either end the call changes nothing.
void RotateCamera::zoomCamera(bool bol) {
    if ((sceneFunctionsClosed() & kNoZoom) != 0) return;
    const CameraSeams& sources = CameraSeams::Instance();
    if (heroOnMount() && !sources.dressCanChangeZoom()) return;
    if (sources.marryMajorInDemonstrationArea()) return;
    if (bol) {
        if (distanceState == CameraDistanceType::far || distanceState == CameraDistanceType::medium)
            setCameraDistanceState(CameraDistanceType::near);
    } else if (distanceState == CameraDistanceType::near) {
        setCameraDistanceState(CameraDistanceType::medium);
    } else if (distanceState == CameraDistanceType::medium) {
        setCameraDistanceState(CameraDistanceType::far);
    }
}

// Aims the yaw opposite to the target's facing, with level pitch, so the camera ends up in front.
// The branch keeps the goal within 0 to 360: 90 becomes 270 and 200 becomes 20.
void RotateCamera::swingToFront() {
    const float yaw = target ? target->GetTransform().EulerAngles().y : 0;
    targetAngle = {0, yaw <= 180 ? yaw + 180 : yaw - 180, 0};
    speedX = 380;
    speedY = 100;
    isChangeCameraX = true;
    isChangeCameraY = true;
}

void RotateCamera::setCameraDistanceState(CameraDistanceType state) {
    // A request made during a glide is dropped, not queued, so callers must ask again once it has
    // finished.
    if (isChangeDistance) return;
    const CameraDistanceType previous = distanceState;
    switch (state) {
        case CameraDistanceType::near:
            yMinLimit = -30;
            targetDistance = heroOnMount() ? 2.5f : 2;
            isChangeDistance = true;
            if (previous == CameraDistanceType::far) swingToFront();
            ShowDynamicLayer(false);
            HaloFlare(true);
            distanceState = CameraDistanceType::near;
            break;
        case CameraDistanceType::medium:
            yMinLimit = -15;
            targetDistance = 4;
            isChangeDistance = true;
            if (previous == CameraDistanceType::far) {
                swingToFront();
            } else {
                // Coming from near, the goal is the camera's present yaw, so that turn finishes at
                // once and only the pitch returns to level.
                targetAngle = {0, _camera ? _camera->GetTransform().EulerAngles().y : x, 0};
                speedX = 380;
                speedY = 100;
                isChangeCameraX = true;
                isChangeCameraY = true;
            }
            ShowDynamicLayer(false);
            HaloFlare(true);
            distanceState = CameraDistanceType::medium;
            break;
        case CameraDistanceType::far: {
            CameraController* controller = CameraController::instance();
            targetDistance = controller ? controller->farDistance : CameraInfoType::DISTANCE_NEAR;
            isChangeDistance = true;
            resetCameraAngle();
            if (controller) controller->stopDepthOfFiled();
            HaloFlare(false);
            // The fashion screen keeps its view of the hero: only the pitch returns, and the head
            // bars stay as the screen left them.
            if (CameraSeams::Instance().dressViewOpen())
                isChangeCameraX = false;
            else
                ShowDynamicLayer(true);
            distanceState = CameraDistanceType::far;
            break;
        }
        default:
            distanceState = state;
            break;
    }
}

// Glides to any distance without touching distanceState or the pitch limits. Unlike
// setCameraDistanceState, it replaces the goal even in the middle of a glide.
void RotateCamera::setCameraDistance(float value) {
    targetDistance = value;
    isChangeDistance = true;
}

void RotateCamera::resetCameraAngle() {
    speedX = 380;
    speedY = 100;
    // Goal angles are pitch first, so initY goes into the x slot and initX into the y slot.
    targetAngle = {static_cast<float>(initY), static_cast<float>(initX), 0};
    isChangeCameraX = true;
    isChangeCameraY = true;
}

void RotateCamera::setCameraAngle(const glm::vec3& angle) {
    speedX = 380;
    speedY = 100;
    // Only pitch is wrapped, and by one turn: 370 becomes 10.
    targetAngle = {angle.x > 360 ? angle.x - 360 : angle.x, angle.y, angle.z};
    isChangeCameraX = true;
    isChangeCameraY = true;
}

// Starts a yaw turn alone at the given speed. targetAngle is shared, though, so a pitch turn
// already running takes on the new pitch goal too.
void RotateCamera::setCameraAngleX(const glm::vec3& angle, float speed) {
    speedX = speed;
    targetAngle = {angle.x > 360 ? angle.x - 360 : angle.x, angle.y, angle.z};
    isChangeCameraX = true;
    isResetCameraAngle = true;
}

// Writes the transform directly and leaves x, y and distance untouched, so the next update() that
// reaches place() overrides this view.
void RotateCamera::lookAtTarget(const glm::vec3& role, const glm::vec3& targetPos) {
    host::Camera* camera = _camera.Get();
    if (!camera) return;
    const float angle = MapUtil::getDegree(targetPos.x, targetPos.z, role.x, role.z);
    const glm::vec3 point = MapUtil::getTargetVectorByAngle(role, angle, cameraDist);
    camera->GetTransform().SetPosition(point + glm::vec3(0, cameraY, 0));
    camera->GetTransform().LookAt(role + glm::vec3(0, roleLookY, 0), glm::vec3(0, 1, 0));
}

bool RotateCamera::touchAreaPress(const glm::vec2& touch) const {
    const CameraSeams& sources = CameraSeams::Instance();
    return sources.touchInThumb(touch);
}

bool RotateCamera::skillAreaPress(const glm::vec2& touch) const {
    const CameraSeams& sources = CameraSeams::Instance();
    return sources.touchInSkill(touch);
}

void RotateCamera::changeCameraDistance() {
    if (!isChangeDistance) return;
    const float step = kGlideSpeed * FrameTime();
    if (distance < targetDistance)
        distance = std::min(distance + step, targetDistance + step);
    else
        distance = std::max(distance - step, targetDistance - step);
    // A remainder of one step or less is snapped to the goal. With a step of 0.3, going from 4 to
    // 2 passes 2.5, reaches 2.2 and is set to 2.
    const bool done = std::fabs(targetDistance - distance) <= step;
    if (done) {
        distance = targetDistance;
        isChangeDistance = false;
    }
    if (CameraController* controller = CameraController::instance()) controller->setDistance(distance);
    if (!done) return;
    // What the player sees: the view that the glide ends in, not the notifications it raises.
    host::UserLines::Say(std::string("camera: the ") + StateName(distanceState) + " view, " +
                         Decimal(distance) + " m from the hero");
    // Sent after the distance is final and the flag is cleared, so a listener that asks for
    // another view is not turned away as mid-glide.
    if (distanceState == CameraDistanceType::near) Notify(NotificationConstant::ON_ZOOMIN_CAMERA);
    Notify(NotificationConstant::CAMREA_DISTANCE_CHANGE);
}
