/*
 * Resolves a named window under the screen's object, creating it inactive when absent, so callers
 * need no null test.
 */
#include "features/dungeons/corridor/EndlessCorridorView.h"

#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"

host::GameObject& EndlessCorridorView::Window(std::string_view name) {
    if (host::GameObject* found = GetGameObject().FindChild(name)) return *found;
    host::GameObject& made = screen_parts::Object(GetGameObject(), name);
    made.SetActive(false);
    return made;
}
