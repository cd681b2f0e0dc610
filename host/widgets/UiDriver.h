#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "host/widgets/EventSystem.h"

namespace host {

// Operates the screens as a player would, on widgets found by path ("CanvasLayers/Game/LoginPanel/
// BtnLogin"): a click lands at the centre of the widget's rectangle and goes through the hit test,
// so a widget covered by another one is not reached.
class UiDriver {
public:
    struct Outcome {
        bool found = false;    // the path named an active object
        bool reached = false;  // the event was handled by that object or one under it
        std::string hitPath;   // what the pointer hit instead, when not reached
    };

    static Outcome Click(std::string_view path);
    static Outcome Drag(std::string_view path, glm::vec2 delta, int steps = 4);
    // Types into the input field at the path and ends the edit.
    static Outcome Type(std::string_view path, const std::string& text);
};

}  // namespace host
