#pragma once

#include <functional>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Transform;
}  // namespace host

// An on/off switch whose knob slides between two stops; made from code from its template.
class SlideSwitch : public host::Component {
public:
    static constexpr const char* kTemplatePath = "UI/Common/Widget/SlideSwitch";
    static constexpr float kSlideSeconds = 0.08f;

    std::function<void(bool)> EventCallback;
    host::Handle<host::GameObject> SliderTrans;
    host::Handle<host::GameObject> OpenBgObj;
    host::Handle<host::GameObject> CloseBgObj;
    bool SwitchState = false;
    bool IsMoveing = false;

    // A new switch under the parent. The knob starts at ±17; after a click it rests at ±19.
    static host::GameObject& AddSlideSwitch(host::GameObject& parent, bool initSwitch,
                                            std::function<void(bool)> callFunc);

    void OnClick();

private:
    void ShowState(bool on);
};
