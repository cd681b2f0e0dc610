/*
 * Gets or adds the task panel's view on the given object and returns it as a handle.
 */
#include "hud/TaskMiniPanelOn.h"

#include "features/quests/panel/NewTaskMiniPanel.h"
#include "host/scene/GameObject.h"

host::Handle<host::Component> TaskMiniPanelOn(host::GameObject* panel) {
    if (!panel) return host::Handle<host::Component>();
    return host::Handle<host::Component>(&panel->GetOrAddComponent<NewTaskMiniPanel>());
}
