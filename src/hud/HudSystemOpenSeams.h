#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "core/facts/SharedFactsSeams.h"

// What the HUD's widgets ask of the feature-unlock model: whether a feature is open, the HUD path of
// its button, and whether the current scene hides a HUD row. Whether a feature is open is a shared
// fact the unlock model fills; the path is the model's own table, which the HUD links; uninstalled,
// every feature is closed and has no path. The rows are read from the current scene's record.
struct HudSystemOpenSeams {
    static bool SystemOpen(int systemId) { return SharedFactsSeams::SystemOpen(systemId); }
    // The path of a feature's button below the HUD's root, as the unlock model's table has it
    // ("NoSystemOpenPath" for a feature outside it); empty without the model.
    static std::string PathByKey(int systemId);
    // False when the current scene's hidden-button list names the row as a number; true otherwise,
    // also without a scene record.
    static bool isFunctionGroupNeedShow(int row);
    // A growth-button unlock in progress: set by the unlock pop-up before a growth button flies in
    // and by the growth group when it unfolds, cleared when its arrival ends.
    static inline bool rightBottomSystemOpening = false;
    // The world position at which the unlock pop-up showed the icon being unlocked.
    static inline glm::vec3 iconAnimInitPos{0, 0, 0};
    // The unlock in progress and its icon's position (the entries are emptied with every seam).
    static void ResetOpeningForTests() {
        rightBottomSystemOpening = false;
        iconAnimInitPos = glm::vec3(0, 0, 0);
    }
};
