#pragma once

#include <any>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/MoveStartSource.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/WidgetEvent.h"

namespace host {
class Camera;
class GameObject;
class Image;
class RectTransform;
}  // namespace host
class Hero;
class MsgArgs;
class SkillTouchGroup;

// The touch of one circular skill button: a press, drag steps with the thumb's offset inside a ring
// of radius 85 and a release, with a cancel zone shared by the buttons and a tip after a 2 s hold.
// It sits on the button's child "Touch"; only one button of its group is held at a time.
class SkillTouchController : public host::Component,
                             public host::IPointerDownHandler,
                             public host::IPointerUpHandler,
                             public host::IDragHandler,
                             public host::IMoveStartSource {
public:
    static constexpr float kCancelRadius = 30;
    static constexpr float kTipSeconds = 2;
    static constexpr float kFadeSeconds = 0.1f;

    using OnMoveStart = host::WidgetEvent<>;
    using OnMove = host::WidgetEvent<glm::vec2, bool>;
    using OnMoveEnd = host::WidgetEvent<bool>;
    using OnSkillTipsShow = host::WidgetEvent<bool>;

    float outerRadius = 85;
    glm::vec3 initialAnchor{0, 0, 0};
    host::Handle<host::RectTransform> touch;
    host::Handle<host::Camera> cam;
    bool isPointerDown = false;
    host::Handle<host::RectTransform> thumb;
    OnMoveStart onMoveStart;
    OnMove onMove;
    OnMoveEnd onMoveEnd;
    host::WidgetEvent<>& MoveStartEvent() override { return onMoveStart; }
    bool MoveStartBeforeClicks() const override { return false; }
    bool isCancel = false;
    host::Handle<host::RectTransform> cancel;
    host::Handle<host::GameObject> touchActive;
    host::Handle<host::GameObject> touchCancel;
    host::Handle<SkillTouchGroup> touchGroup;
    host::Handle<Hero> hero;
    OnSkillTipsShow onSkillTipsShow;
    float skillTipShowCD = 0;
    bool skillTipsShowInvoked = false;
    bool reset = false;

    bool pointerDown() const { return isPointerDown; }

    // Ends a press as cancelled; the finger's later release is ignored. Nothing while not pressed.
    void resetController();

    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;
    void OnDrag(host::PointerEventData& data) override;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindParts();
    void OnTouchReset(const std::any& sender, const MsgArgs* e);
    void PlaceThumb(glm::vec2 pointer);
    void ShowParts(bool shown);
    void FadeRing();
    void EndTip();
    void ClearTapToWalk();
    bool OtherTouchActive() const;
    bool HeroJumps() const;
    static glm::vec2 ScreenPosition(const host::RectTransform& rect);

    bool found_ = false;
    // The press was ignored because another button was held: its drags and release do nothing.
    bool pressIgnored_ = false;
};
