/*
 * Turns a press, drag and release on a skill button into aim events for listeners. The press shows
 * the ring and thumb, drags report the thumb's offset and whether it cancels, and the release ends
 * the aim. A reset message or disabling the object ends it early as cancelled. The flags
 * isPointerDown, pressIgnored_ and reset carry the gesture between these calls, and the shared
 * group tells whether another button is in use.
 */
#include "hud/skill/SkillTouchController.h"

#include <glm/geometric.hpp>

#include "core/bus/MessagerMgr.h"
#include "core/records/GameConstants.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "hud/skill/SkillTouchGroup.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

template <class T>
host::Handle<T> ComponentAt(const host::GameObject* object) {
    return host::Handle<T>(object ? object->GetComponent<T>() : nullptr);
}

void SetTouchActive(host::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

glm::vec2 SkillTouchController::ScreenPosition(const host::RectTransform& rect) {
    // Canvas units are the screen units of pointer events.
    const host::Rect world = rect.WorldRect();
    // The result is the pivot's place on screen: a minimum of (100, 50), a size of (80, 80) and a
    // pivot of (0.5, 0.5) give (140, 90).
    return world.min + world.size * rect.Pivot();
}

void SkillTouchController::Start() { FindParts(); }

void SkillTouchController::FindParts() {
    // This guard also keeps the controller from being added to the group twice, as both Start and
    // a press come here.
    if (found_) return;
    found_ = true;
    host::GameObject& self = GetGameObject();
    touch = ComponentAt<host::RectTransform>(self.FindChild("Touch"));
    thumb = ComponentAt<host::RectTransform>(self.FindChild("Thumb"));
    touchActive = host::Handle<host::GameObject>(self.FindChild("TouchActive"));
    touchCancel = host::Handle<host::GameObject>(self.FindChild("TouchCancel"));
    // The lookups depend on the tree: this object under its button, the button beside CancelSkill,
    // and their parent under the object that holds the group.
    host::GameObject* button = self.Parent();
    host::GameObject* skills = button ? button->Parent() : nullptr;
    host::GameObject* root = skills ? skills->Parent() : nullptr;
    cancel = ComponentAt<host::RectTransform>(skills ? skills->FindChild("CancelSkill") : nullptr);
    touchGroup = ComponentAt<SkillTouchGroup>(root);
    if (SkillTouchGroup* group = touchGroup.Get()) group->addTouchController(*this);
    if (SceneController* controller = SceneController::instance())
        hero = host::Handle<Hero>(controller->hero());
}

void SkillTouchController::OnEnable() {
    MessagerMgr& bus = MessagerMgr::getInstance();
    const MsgHandler handler = MsgHandler::Of<&SkillTouchController::OnTouchReset>(this);
    // Removing first keeps a single registration however often the object is enabled. Disabling
    // does not remove it.
    bus.delMessageLister(this, MsgType::SKILL_TOUCH_RESET, handler);
    bus.addMessageLister(this, MsgType::SKILL_TOUCH_RESET, handler);
}

void SkillTouchController::OnDisable() { resetController(); }

void SkillTouchController::OnDestroy() {
    // A destroyed button must not stay on the bus.
    MessagerMgr::getInstance().delMessageLister(this, MsgType::SKILL_TOUCH_RESET,
                                                MsgHandler::Of<&SkillTouchController::OnTouchReset>(this));
}

void SkillTouchController::OnTouchReset(const std::any&, const MsgArgs*) { resetController(); }

bool SkillTouchController::OtherTouchActive() const {
    const SkillTouchGroup* group = touchGroup.Get();
    return group && group->isOtherTouchActive(*this);
}

bool SkillTouchController::HeroJumps() const {
    const Hero* jumper = hero.Get();
    return jumper && jumper->isJump();
}

void SkillTouchController::OnPointerDown(host::PointerEventData& data) {
    FindParts();
    reset = false;
    // This is decided once per press and remembered, so the drags and release of an ignored press
    // stay ignored even if the other button is let go meanwhile.
    pressIgnored_ = OtherTouchActive();
    if (pressIgnored_) return;
    isPointerDown = true;
    // As the last sibling, the pressed button is drawn over its neighbours.
    if (host::GameObject* button = GetGameObject().Parent()) button->SetAsLastSibling();
    isCancel = false;
    // The anchor is taken once per press, and PlaceThumb measures from it. Without a ring it is
    // the screen origin.
    const glm::vec2 anchor = touch ? ScreenPosition(*touch) : glm::vec2(0, 0);
    initialAnchor = {anchor.x, anchor.y, 0};
    ShowParts(true);
    SetTouchActive(touchActive.Get(), true);
    SetTouchActive(touchCancel.Get(), false);
    FadeRing();
    // While the hero jumps, the press shows the ring but does not start an aim.
    if (!HeroJumps()) {
        onMoveStart.Invoke();
        PlaceThumb(data.position);
    }
}

void SkillTouchController::OnDrag(host::PointerEventData& data) {
    if (reset || pressIgnored_ || OtherTouchActive()) return;
    const host::RectTransform* zone = cancel.Get();
    // The distance runs to the zone's pivot, and a pointer exactly on the radius still cancels.
    // Without a zone a drag cannot cancel.
    isCancel = zone && glm::distance(data.position, ScreenPosition(*zone)) <= kCancelRadius;
    PlaceThumb(data.position);
    SetTouchActive(touchCancel.Get(), isCancel);
    if (host::RectTransform* ring = touch.Get()) ring->GetGameObject().SetActive(!isCancel);
    // The aim is the thumb's position relative to the ring, so it is read after PlaceThumb has
    // moved and clamped the thumb.
    glm::vec2 aim{0, 0};
    if (const host::RectTransform* knob = thumb.Get()) aim = glm::vec2(knob->GetTransform().LocalPosition());
    if (const host::RectTransform* ring = touch.Get()) aim -= glm::vec2(ring->GetTransform().LocalPosition());
    onMove.Invoke(aim, isCancel);
}

void SkillTouchController::PlaceThumb(glm::vec2 pointer) {
    host::RectTransform* knob = thumb.Get();
    if (!knob) return;
    glm::vec2 offset = pointer - glm::vec2(initialAnchor);
    const float length = glm::length(offset);
    // A pointer too far out is pulled back along its direction: with a radius of 100, (300, 400)
    // has length 500 and becomes (60, 80).
    if (length > outerRadius) offset *= outerRadius / length;
    knob->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
}

void SkillTouchController::OnPointerUp(host::PointerEventData&) {
    // A reset has already ended this gesture, so its release must not fire onMoveEnd a second
    // time.
    if (reset) return;
    // The release of a press that was ignored must not end the held button's gesture.
    if (pressIgnored_) {
        pressIgnored_ = false;
        return;
    }
    isPointerDown = false;
    if (host::RectTransform* ring = touch.Get()) ring->GetTransform().SetLocalPosition({0, 0, 0});
    if (host::RectTransform* knob = thumb.Get()) knob->GetTransform().SetLocalPosition({0, 0, 0});
    // Listeners need the cancel state here, so isCancel may be cleared only further down.
    if (!OtherTouchActive()) onMoveEnd.Invoke(isCancel);
    ShowParts(false);
    SetTouchActive(touchActive.Get(), false);
    SetTouchActive(touchCancel.Get(), false);
    FadeRing();
    ClearTapToWalk();
    isCancel = false;
    EndTip();
}

void SkillTouchController::resetController() {
    if (!isPointerDown) return;
    // Both flags change before any listener runs, so a reset triggered from a callback returns at
    // once.
    isPointerDown = false;
    reset = true;
    if (host::RectTransform* ring = touch.Get()) ring->GetTransform().SetLocalPosition({0, 0, 0});
    if (host::RectTransform* knob = thumb.Get()) knob->GetTransform().SetLocalPosition({0, 0, 0});
    // A reset counts as a cancel, wherever the thumb was.
    onMoveEnd.Invoke(true);
    ClearTapToWalk();
    ShowParts(false);
    SetTouchActive(touchActive.Get(), false);
    SetTouchActive(touchCancel.Get(), false);
    FadeRing();
    isCancel = false;
    EndTip();
}

void SkillTouchController::Update() {
    if (!isPointerDown) return;
    skillTipShowCD += static_cast<float>(host::Engine::Require().Time().deltaTime);
    // Frame times summed in floats fall a hair short of a whole number of seconds.
    constexpr float kSlack = 1e-4f;
    // The flag lets the tip event fire once per press, though the time keeps adding up.
    if (skillTipShowCD + kSlack >= kTipSeconds && !skillTipsShowInvoked) {
        skillTipsShowInvoked = true;
        onSkillTipsShow.Invoke(true);
    }
}

void SkillTouchController::ShowParts(bool shown) {
    if (host::RectTransform* ring = touch.Get()) ring->GetGameObject().SetActive(shown);
    if (host::RectTransform* knob = thumb.Get()) knob->GetGameObject().SetActive(shown);
    if (host::RectTransform* zone = cancel.Get()) zone->GetGameObject().SetActive(shown);
}

void SkillTouchController::FadeRing() {
    host::RectTransform* ring = touch.Get();
    host::Image* image = ring ? ring->GetGameObject().GetComponent<host::Image>() : nullptr;
    if (!image) return;
    // The tween can outlive the image, so its callbacks go through a handle and check it.
    host::Handle<host::Image> held(image);
    auto tween = host::Tweens::Fade([held] { return held ? held->color.a : 1.0f; },
                                    [held](float alpha) {
                                        if (held) held->color.a = alpha;
                                    },
                                    1, kFadeSeconds, host::Handle<host::Object>(image));
    // Unscaled time keeps the fade going at its own pace when game time is slowed or stopped.
    tween->SetUnscaled(true);
    host::TweenManager::Instance().Start(tween);
}

void SkillTouchController::EndTip() {
    skillTipShowCD = 0;
    skillTipsShowInvoked = false;
    // False is sent even if the tip was not shown, so listeners must accept a hide without a show
    // before it.
    onSkillTipsShow.Invoke(false);
}

// Release and reset both come here, so rayIsMove does not stay set after a gesture.
void SkillTouchController::ClearTapToWalk() {
    if (SceneController* controller = SceneController::instance()) controller->rayIsMove = false;
}
