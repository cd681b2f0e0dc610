#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Image;
class Toggle;
}  // namespace host

// The on/off switch of the settings layouts: its knob, the child "Image", slides to the right
// while the object's toggle is on and to the left while it is off.
class Toggle_SettingView : public host::Component {
public:
    static constexpr const char* kType = "Toggle_SettingView";

    // The knob's place for a state.
    void Place(bool on);

protected:
    void Awake() override;

private:
    host::Handle<host::Image> knob_;
};
