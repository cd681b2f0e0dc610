#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// The task panel's view on the HUD screen's "NewTaskMiniPanel" object, made there when missing;
// without the object an empty handle.
host::Handle<host::Component> TaskMiniPanelOn(host::GameObject* panel);
