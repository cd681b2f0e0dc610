#pragma once

#include <glm/glm.hpp>

#include "host/scene/Component.h"

// Widgets a screen declares where its template has none have no place of their own: a column
// from the screen's top holds only so many, and one below another part would hide the next one
// built there, or the part itself when that is a button. Each is given a place on the screen where
// a finger reaches it: inside the screen and the masks above it, under nothing a press can land on,
// over no other control (an object that handles presses, a button above it included) and over no
// other of these widgets. A place is kept while it stays such, so one the screen's code placed
// well stays there. Parts are built and moved long after a screen declares its widgets, so the
// places are looked at again before each press the UI driver makes; only these widgets move.
class LooseWidgets {
public:
    // The widget, just built for a screen, joins those given places, and so does every copy made
    // of it later (a list's cells made from a cell built so), unless a layout it lies in places it.
    static void Enlist(host::GameObject& widget);
    // Moves each live one that no longer stands so to the nearest place that does (one that
    // finds none stays where it is: a window over the whole screen hides it as it hides the
    // rest). `target` is the object about to be pressed, `tap` a canvas point about to be pressed
    // for whatever lies there, which every one keeps clear of.
    static void Settle(const host::GameObject* target = nullptr, const glm::vec2* tap = nullptr);
};

// What marks a loose widget, and makes its copies loose too.
class LooseWidget : public host::Component {
public:
    host::Component* CopyTo(host::GameObject& object) const override;
};
