#pragma once

#include "host/tween/Tween.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/view/ExBehaviour.h"

// Turns the value changes of the toggle on its object into a select and an unselect event.
class ExToggleSelectListener : public ExBehaviour {
public:
    host::WidgetEvent<bool> OnSelect;
    host::WidgetEvent<bool> OnUnSelect;

protected:
    void Start() override;
};

// Grows or shrinks the button to scale while it is pressed, and back to 1 on release.
class ScaleButton : public host::Component, public host::IPointerDownHandler, public host::IPointerUpHandler {
public:
    float scale = 1;
    float time = 0;

    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;

private:
    void ScaleTo(float target);

    host::TweenHandle tween_;
};
