#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "host/widgets/EventSystem.h"

namespace host {

class GameObject;

// Operates the screens as a player would, on widgets found by path ("CanvasLayers/Game/LoginPanel/
// BtnLogin"): a click lands at the centre of the widget's rectangle and goes through the hit test,
// so a widget covered by another one is not reached, nor one whose centre lies off the screen, where
// no finger can press. A 3D object with a collider, seen through a
// camera with a PhysicsRaycaster, is clicked at the centre of its collider as that camera shows it,
// whether or not it carries a rectangle.
class UiDriver {
public:
    struct Outcome {
        bool found = false;      // the path named an active object
        bool reached = false;    // the event was handled by that object or one under it
        std::string hitPath;     // what the pointer hit instead, when not reached
        bool offScreen = false;  // the point lies off the screen: nothing was pressed
        glm::vec2 point{0, 0};   // the screen point of the press (pixels from the bottom left)
        // The instance ids of the object the path named and of the one hit instead (0 for none):
        // they tell two live objects at one path apart.
        long long foundId = 0;
        long long hitId = 0;
    };

    static Outcome Click(std::string_view path);
    // The same on an object already found: one of several siblings of the same name (the cells of
    // a list) that a path cannot tell apart.
    static Outcome Click(GameObject& target);
    // `count` clicks at once at the centre of the widget, as a quick finger taps: the second
    // carries the click count 2 (a double tap), and so on. The outcome of the last one; a count
    // below 1 clicks once.
    static Outcome MultiClick(std::string_view path, int count);
    static Outcome Drag(std::string_view path, glm::vec2 delta, int steps = 4);
    // A scroll of the mouse wheel over the centre of the widget.
    static Outcome Scroll(std::string_view path, glm::vec2 delta);
    // Types into the input field at the path and ends the edit.
    static Outcome Type(std::string_view path, const std::string& text);

    // A tap at a screen point (pixels from the bottom left), as a finger would make it: a widget
    // under the point takes it as a click there; a point no widget takes reaches the world as a
    // mouse click at that screen point (Input::ClickMouse: down during the next frame step, up
    // during the one after), for the world to read the pointer in its own frame work. A point off
    // the screen is not tapped.
    struct TapOutcome {
        bool offScreen = false;  // the point lies off the screen: nothing was tapped
        bool toWorld = false;    // no widget took it: the world's pointer got it
        std::string hitPath;     // the widget that took it, when one did
        bool handled = false;    // that widget, or one above it, handled the click
    };
    static TapOutcome Tap(glm::vec2 screen);

    // A finger kept down: Press lands at the centre of the widget moved by `offset` (canvas units)
    // and stays down; DragPressed moves that finger by `delta` in `steps` equal drag events;
    // Release lifts it where it stands. `reached` tells whether the press went to the widget at the
    // path (Release: whether that widget holds the finger). Each finger has its own id; pressing
    // an id that is down lifts it first.
    static Outcome Press(std::string_view path, glm::vec2 offset = {0, 0}, int pointerId = 0);
    static Outcome DragPressed(glm::vec2 delta, int steps = 4, int pointerId = 0);
    static Outcome Release(std::string_view path, int pointerId = 0);
    // Press now and Release after `seconds` of game time, from a task of the current engine, so
    // that long-press components see the press last while frames run. Without an engine the
    // release follows at once.
    static Outcome Hold(std::string_view path, double seconds, int pointerId = 0);

    // Whether a screen point (pixels from the bottom left) lies off the screen (Screen's size;
    // every point is on a screen of no size).
    static bool OffScreen(glm::vec2 screen);

    // What runs before each press the driver makes, before it looks where the press lands (none
    // at the start). The screens set one that gives the widgets without a layout of their own
    // their places, so that each stands where a finger reaches it when one comes. `target` is the
    // object about to be pressed; `tap` the canvas point of a press made at a point instead (for
    // whatever lies there).
    using BeforePress = void (*)(const GameObject* target, const glm::vec2* tap);
    static void SetBeforePress(BeforePress settle);
    // Runs it: the driver does before each of its presses, and so does what presses at a point
    // without it (a script's tap on the world).
    static void PrepareForPress(const GameObject* target, const glm::vec2* tap = nullptr);
};

}  // namespace host
