#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/WidgetEvent.h"

// A parameterless event that screens subscribe to from code or in their layouts.
using TriggerEvent = host::WidgetEvent<>;

// The timing rule the press triggers share: a press older than durationThreshold raises
// onLongPress on every frame until it ends; a pointer exit ends it without the release behaviour.
class PressTrigger : public host::Component,
                     public host::IPointerDownHandler,
                     public host::IPointerUpHandler,
                     public host::IPointerExitHandler {
public:
    float durationThreshold = 0.1f;
    TriggerEvent onLongPress;
    bool isPointerDown = false;
    float timePressStarted = 0;

    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;
    void OnPointerExit(host::PointerEventData& data) override;

protected:
    void Update() override;
    virtual void Pressed() {}
    virtual void Released() {}
    static float FrameTime();
};

// onStart on press, onLongPress while held, onLeave on release.
class LongPressEventTrigger : public PressTrigger {
public:
    TriggerEvent onLeave;
    TriggerEvent onStart;

    void setDuration(float seconds) { durationThreshold = seconds; }

protected:
    void Pressed() override { onStart.Invoke(); }
    void Released() override { onLeave.Invoke(); }
    void OnDisable() override { isPointerDown = false; }
};

// Scales the button itself while it is pressed; on release raises its release event and scales
// back to 1.
class OwnScalePressTrigger : public PressTrigger {
protected:
    explicit OwnScalePressTrigger(float pressedScale) : pressedScale_(pressedScale) {}
    void Pressed() override;
    void Released() override;
    virtual TriggerEvent& ReleaseEvent() { return onLongPress; }

private:
    float pressedScale_;
};

// Shrinks to 0.95 while pressed; raises onPointerUp on release.
class BtnShrinkTrigger : public OwnScalePressTrigger {
public:
    BtnShrinkTrigger() : OwnScalePressTrigger(0.95f) {}
    TriggerEvent onPointerUp;

protected:
    TriggerEvent& ReleaseEvent() override { return onPointerUp; }
};

// The three button-press triggers raise onLongPress once more on every release.
class ButtonPressEventTrigger : public PressTrigger {
protected:
    void Pressed() override;   // every direct child to 0.9
    void Released() override;  // onLongPress, children back to 1
};

class ButtonPressEventParentTrigger : public OwnScalePressTrigger {
public:
    ButtonPressEventParentTrigger() : OwnScalePressTrigger(1.05f) {}
};

class ButtonPressEventParentShrinkTrigger : public OwnScalePressTrigger {
public:
    ButtonPressEventParentShrinkTrigger() : OwnScalePressTrigger(0.9f) {}
};

// Nudges the button towards its corner while pressed: 1 (-x, +y), 2 (+x, +y), 3 (+x, -y), 4 (-x, -y).
class BtnInCornerPress : public PressTrigger {
public:
    int corner = 0;
    glm::vec2 startPos{0, 0};
    float moveX = 2;
    float moveY = 2;

protected:
    void Awake() override;
    void Pressed() override;
    void Released() override;
};

// Acts at once on press (unless needPointDown is false) and then every interval while held.
class RepeatPressEventTrigger : public host::Component,
                                public host::IPointerDownHandler,
                                public host::IPointerUpHandler,
                                public host::IPointerExitHandler {
public:
    float interval = 0.5f;
    std::function<void()> m_OnLongpress;
    bool needPointDown = true;
    bool isPointDown = false;
    float lastInvokeTime = 0;

    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;
    void OnPointerExit(host::PointerEventData& data) override;

protected:
    void Update() override;
};
