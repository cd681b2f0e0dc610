#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace host {

enum class KeyCode {
    None,
    C,
    E,
    F,
    G,
    Q,
    X,
    Z,
    F1,
    Return,
    KeypadEnter,
    Escape,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    // The digit 1 of the keyboard's top row.
    Alpha1
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

// What the player's fingers, mouse and keyboard do, as the host reports it; tests and input scripts
// set it. A key or button pressed now counts as pressed "this frame" during the next frame step and
// no longer after it; held keys and buttons stay held until released. Main thread only.
class Input {
public:
    static int touchCount();
    // Throws std::out_of_range for an index not below touchCount.
    static Touch GetTouch(int index);
    static void SetTouches(std::vector<Touch> touches);

    static glm::vec2 mousePosition();
    static void SetMousePosition(glm::vec2 position);
    // 0 left, 1 right, 2 middle. Positions are screen pixels from the bottom left.
    static bool GetMouseButton(int button);
    // Went down, or came up, during this frame step (the step a press or release made between
    // steps is seen in is the next one, as for keys).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // A press while up, or a release while held, also counts as down or up for one frame step.
    static void SetMouseButton(int button, bool held);
    // A whole tap at a screen point: the pointer moves there, the button is down during the next
    // frame step and comes up during the one after, so a reader that acts on the press in one
    // step and on the release in a later one sees both.
    static void ClickMouse(int button, glm::vec2 position);
    // Wheel steps of the next frame step (y up); zero afterwards.
    static glm::vec2 mouseScrollDelta();
    static void Scroll(glm::vec2 steps);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    // Came up during this frame step: a pressed key in the step after its press, a held one in the
    // step its release is seen in.
    static bool GetKeyUp(KeyCode key);
    // Down now, released after the next frame step.
    static void PressKey(KeyCode key);
    static void SetKey(KeyCode key, bool held);

    // Whether gestures that start over screen elements still count (the gesture package's switch).
    static bool GesturesOverUI();
    static void SetGesturesOverUI(bool value);

    // The device's acceleration in g along its three axes (0 on a desk-bound test machine).
    static glm::vec3 acceleration();
    static void SetAcceleration(glm::vec3 value);
    // One short buzz of the device; headless, the buzzes are counted.
    static void Vibrate();
    static int VibrateCount();

    static void ResetForTests();
};

}  // namespace host
