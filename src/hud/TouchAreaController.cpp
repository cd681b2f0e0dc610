/*
 * Drives an on-screen joystick: a press shows it at full opacity, a drag moves the knob within a
 * circle around the base and reports the offset, and a release recentres it and fades it back.
 * init must come first, since it supplies the camera, the rectangles, the images and the knob's
 * reach. isPointerDown ties the events together: drags count only between a press and the next
 * release or disable.
 */
#include "hud/TouchAreaController.h"

#include <glm/glm.hpp>

#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "host/widgets/RenderTexture.h"

namespace {

// Pointer events carry canvas points; the stick reasons in screen points, as its camera sees them.
glm::vec2 ScreenOf(const host::PointerEventData& data, const host::Camera* camera) {
    return host::RectTransformUtility::WorldToScreenPoint(camera, glm::vec3(data.position, 0));
}

host::TweenHandle FadeImage(host::Image* image, float alpha) {
    if (!image) return {};
    host::Handle<host::Image> target{image};
    // The closures hold a handle instead of the raw pointer, so an image destroyed during the fade
    // reads as 0 and is no longer written.
    auto tween = host::Tweens::Fade([target] { return target ? target->color.a : 0.0f; },
                                    [target](float value) {
                                        if (target) target->color.a = value;
                                    },
                                    alpha, TouchAreaController::kFadeSeconds, target);
    // The stick answers the finger also while the game's time stands still.
    tween->SetUnscaled(true);
    return host::TweenManager::Instance().Start(std::move(tween));
}

}  // namespace

void TouchAreaController::init(host::Camera* camera, host::RectTransform& base, host::RectTransform& knob,
                               host::RectTransform& area1, host::RectTransform& area2) {
    uiCamera = camera;
    touch = &base;
    thumb = &knob;
    bg1 = &area1;
    bg2 = &area2;
    imgTouch = base.GetGameObject().GetComponent<host::Image>();
    imgThumb = knob.GetGameObject().GetComponent<host::Image>();
    setAlpha();
    // The knob's centre may travel this far, so that its rim stops at the base's rim: diameters of
    // 200 and 80 give 100 - 40 = 60.
    innerRadius = touchRadius / 2 - thumbRadius / 2;
}

bool TouchAreaController::isInBG(const glm::vec2& screenPosition) const {
    const host::Camera* camera = uiCamera.Get();
    return (bg1 && host::RectTransformUtility::RectangleContainsScreenPoint(*bg1, screenPosition, camera)) ||
           (bg2 && host::RectTransformUtility::RectangleContainsScreenPoint(*bg2, screenPosition, camera));
}

// A press outside both areas leaves the knob in place but still starts the move, so the following
// drags steer.
void TouchAreaController::OnPointerDown(host::PointerEventData& data) {
    if (isInBG(ScreenOf(data, uiCamera.Get()))) setTouchPos(data);
    resetAlpha();
    isPointerDown = true;
    onMoveStart.Invoke();
    SendNoviceTrigger(kNoviceTrigger);
}

void TouchAreaController::OnDrag(host::PointerEventData& data) {
    if (!isPointerDown) return;
    moveTouch(ScreenOf(data, uiCamera.Get()));
    if (!thumb || !touch) return;
    // An offset in world units, not normalised; its length grows with the knob's distance from the
    // base.
    const glm::vec3 offset = thumb->GetTransform().Position() - touch->GetTransform().Position();
    onMove.Invoke(glm::vec2(offset.x, offset.y));
}

void TouchAreaController::OnPointerUp(host::PointerEventData&) {
    setAlpha();
    isPointerDown = false;
    Recentre();
    // Every release ends the walk, also one whose press a disable already dropped: that press
    // raised no end, and this release is what stops the hero.
    onMoveEnd.Invoke();
}

void TouchAreaController::OnDisable() {
    // Recentred and idle only: the end of the walk is the release's to raise.
    isPointerDown = false;
    Recentre();
    setAlpha();
}

void TouchAreaController::setTouchPos(const host::PointerEventData& data) {
    PlaceThumbAt(ScreenOf(data, uiCamera.Get()));
    fixThumb();
}

// Place first, then clamp: fixThumb corrects the position that PlaceThumbAt has just written.
void TouchAreaController::moveTouch(const glm::vec2& screenPosition) {
    PlaceThumbAt(screenPosition);
    fixThumb();
}

void TouchAreaController::PlaceThumbAt(const glm::vec2& screenPosition) {
    if (!thumb) return;
    glm::vec3 world;
    if (!host::RectTransformUtility::ScreenPointToWorldPointInRectangle(*thumb, screenPosition,
                                                                        uiCamera.Get(), world))
        return;
    // Flattened to z 0, so that the offset reported by a drag lies in the plane.
    world.z = 0;
    thumb->GetTransform().SetPosition(world);
}

void TouchAreaController::fixThumb() {
    if (!thumb || !touch) return;
    const glm::vec2 a = touch->AnchoredPosition();
    const glm::vec2 t = thumb->AnchoredPosition();
    const float distance = glm::distance(a, t);
    // Scales the offset back onto the circle and keeps its direction: with a reach of 50, an
    // offset of (60, 80) has length 100, is halved and becomes (30, 40). Shorter offsets stay
    // untouched.
    if (distance > innerRadius) thumb->SetAnchoredPosition(a + (t - a) * (innerRadius / distance));
}

// Despite the names, setAlpha fades to the idle opacity and resetAlpha to full.
void TouchAreaController::setAlpha() { FadeTo(kIdleAlpha); }

void TouchAreaController::resetAlpha() { FadeTo(1); }

void TouchAreaController::FadeTo(float alpha) {
    // Running fades are stopped first; otherwise a quick press and release would leave two tweens
    // writing the same alpha.
    touchFade_.Kill();
    thumbFade_.Kill();
    touchFade_ = FadeImage(imgTouch.Get(), alpha);
    thumbFade_ = FadeImage(imgThumb.Get(), alpha);
}

void TouchAreaController::Recentre() {
    if (touch) touch->GetTransform().SetLocalPosition({0, 0, 0});
    if (thumb) thumb->GetTransform().SetLocalPosition({0, 0, 0});
}
