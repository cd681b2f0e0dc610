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

    // A tap at a screen point (pixels from the bottom left), as a finger would make it: a widget
    // under the point takes it as a click there; a point no widget takes reaches the world as a
    // mouse click at that screen point (Input::ClickMouse: down during the next frame step, up
    // during the one after), for the world to read the pointer in its own frame work.
    struct TapOutcome {
        bool toWorld = false;  // no widget took it: the world's pointer got it
        std::string hitPath;   // the widget that took it, when one did
        bool handled = false;  // that widget, or one above it, handled the click
    };
    static TapOutcome Tap(glm::vec2 screen);
};

}  // namespace host
