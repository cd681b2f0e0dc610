#pragma once

#include <cstdint>

#include "core/seam/Seam.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// What the HUD screen asks beside its own widgets: the activity hall's open times (the examination
// item's count and the examination NPC's arrival) and the chat bar's collapse of its background.
// Empty, the hall is absent and no activity is open, or no chat bar is bound.
struct MainUIViewSeams : SeamOwner<MainUIViewSeams> {
    // Whether the activity of that id is in its open time.
    Seam<bool(std::int32_t activityId)> activityInOpenTime{this, "activityInOpenTime", Provider::Activity};
    // The chat bar's "setChatBGWhileInActive" on "CenterBottom", when its view is bound.
    Seam<void(host::GameObject& centerBottom)> setChatBGWhileInActive{this, "setChatBGWhileInActive",
                                                                      Provider::Hud};

    // The task panel's view on the screen's "NewTaskMiniPanel" object, made there when missing;
    // without the object an empty handle.
    static host::Handle<host::Component> TaskMiniPanelOn(host::GameObject* panel);
};
