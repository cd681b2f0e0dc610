#pragma once

#include <optional>

#include "features/activity/ActivityNotifyMessageVo.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One button of the HUD's notify strip: an activity's icon, name and close button, or the team's
// button. Pressing it runs the reminder's go-to.
class ActivityGroupItemView : public host::Component {
public:
    std::optional<ActivityNotifyMessageVo> data;
    host::Handle<host::Button> btn;
    host::Handle<host::Image> icon;
    host::Handle<host::Button> btnClose;
    host::Handle<host::Text> txtName;

    // Finds or makes the button's parts and binds the button itself.
    void Build();
    void SetData(const ActivityNotifyMessageVo& vo);
};
