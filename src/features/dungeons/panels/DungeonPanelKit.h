#pragma once

#include <string>

class BaseUIView;

// What the dungeon result panels share.
namespace dungeon_panels {

// Whether the current scene is an activity scene (scene type 6), which is left by its own request.
bool InActivityScene();
// Leaving from a result panel: the activity scene's own request there, else the one way a screen
// asks to leave a dungeon. `panel` names the panel in the player's log.
void LeaveFromResult(const std::string& panel);
// Hides the panel's view by its asset name with the closing animation; nothing without a view.
void HidePanel(BaseUIView* view, bool destroyed);

}  // namespace dungeon_panels
