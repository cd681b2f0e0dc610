/*
 * Keeps simulated input in one process-wide State that setters write and the query methods read.
 * Presses, releases and scrolls are stored as the number of the frame step they are seen in, not
 * as flags, so a query compares that number with the current step and nothing has to be cleared at
 * the end of a frame. Releases that follow a click or key press are kept as pending and applied
 * when the button or key is next read or set.
 */
#include "host/input/Input.h"

#include <map>
#include <stdexcept>

#include "host/scene/Engine.h"

namespace host {
namespace {

// In the frame fields -1 stands for "none". The mouse's `releaseAt` is the first step the button
// is up, while a key's `releaseAfter` is the last step it is held.
struct State {
    std::vector<Touch> touches;
    glm::vec2 mouse{0, 0};
    bool buttons[3] = {false, false, false};
    // The frame steps a button is seen going down and up in; a pending release lands at the
    // start of its step.
    long long buttonDown[3] = {-1, -1, -1};
    long long buttonUp[3] = {-1, -1, -1};
    long long releaseAt[3] = {-1, -1, -1};
    glm::vec2 scroll{0, 0};
    long long scrollFrame = -1;
    std::map<KeyCode, bool> held;
    // The frame step during which a key counts as pressed this frame.
    std::map<KeyCode, long long> downFrame;
    // The frame step during which a key counts as released this frame.
    std::map<KeyCode, long long> upFrame;
    std::map<KeyCode, long long> releaseAfter;
    bool gesturesOverUI = false;
    glm::vec3 acceleration{0, 0, 0};
    int vibrations = 0;
};

State& S() {
    static State state;
    return state;
}

// The frame step a press made now is seen in: the one running, else the next.
long long SeenIn() {
    // With step 7 done and no frame running, a press is seen in step 8; made during step 7 it is
    // seen in 7. Without an engine this gives 0, as CurrentFrame does, so the two still match.
    Engine* engine = Engine::Current();
    if (!engine) return 0;
    const long long count = engine->Time().frameCount;
    return engine->InFrame() ? count : count + 1;
}

long long CurrentFrame() {
    Engine* engine = Engine::Current();
    return engine ? engine->Time().frameCount : 0;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    // A bad index throws, and with no touches every index is bad; the mouse queries answer false
    // instead.
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index));
    return S().touches[static_cast<std::size_t>(index)];
}

void Input::SetTouches(std::vector<Touch> touches) { S().touches = std::move(touches); }

glm::vec2 Input::mousePosition() { return S().mouse; }
void Input::SetMousePosition(glm::vec2 position) { S().mouse = position; }

namespace {

bool ValidButton(int button) { return button >= 0 && button < 3; }

// Lands a pending release once its frame step has come.
void SettleButton(int button) {
    State& s = S();
    if (s.releaseAt[button] >= 0 && CurrentFrame() >= s.releaseAt[button]) {
        s.buttons[button] = false;
        s.releaseAt[button] = -1;
    }
}

}  // namespace

bool Input::GetMouseButton(int button) {
    if (!ValidButton(button)) return false;
    SettleButton(button);
    return S().buttons[button];
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().buttonDown[button] == CurrentFrame();
}

bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && S().buttonUp[button] == CurrentFrame();
}

void Input::SetMouseButton(int button, bool held) {
    if (!ValidButton(button)) return;
    State& s = S();
    // A release that is already due is applied first, so that the comparison below sees the
    // button's true state.
    SettleButton(button);
    // Otherwise a click's pending release would later let go of a button set as held here.
    s.releaseAt[button] = -1;
    // Picks the array by direction and writes on a change only, so repeating the same state makes
    // no new event.
    if (held != s.buttons[button]) (held ? s.buttonDown : s.buttonUp)[button] = SeenIn();
    s.buttons[button] = held;
}

// A whole click in one call: if the press is seen in step 8, the button is down in 8 and its
// release falls in 9.
void Input::ClickMouse(int button, glm::vec2 position) {
    if (!ValidButton(button)) return;
    State& s = S();
    s.mouse = position;
    s.buttons[button] = true;
    s.buttonDown[button] = SeenIn();
    s.buttonUp[button] = s.buttonDown[button] + 1;
    s.releaseAt[button] = s.buttonUp[button];
}

glm::vec2 Input::mouseScrollDelta() {
    return S().scrollFrame == CurrentFrame() ? S().scroll : glm::vec2{0, 0};
}
// A second call for the same step replaces the first; the amounts are not added up.
void Input::Scroll(glm::vec2 steps) {
    S().scroll = steps;
    S().scrollFrame = SeenIn();
}

bool Input::GetKey(KeyCode key) {
    State& s = S();
    // Reading applies an overdue release: with `releaseAfter` 8 the key is still held in step 8
    // and let go from step 9.
    if (auto it = s.releaseAfter.find(key); it != s.releaseAfter.end() && CurrentFrame() > it->second) {
        s.held[key] = false;
        s.releaseAfter.erase(it);
    }
    auto it = s.held.find(key);
    return it != s.held.end() && it->second;
}

bool Input::GetKeyDown(KeyCode key) {
    auto it = S().downFrame.find(key);
    return it != S().downFrame.end() && it->second == CurrentFrame();
}

bool Input::GetKeyUp(KeyCode key) {
    auto it = S().upFrame.find(key);
    return it != S().upFrame.end() && it->second == CurrentFrame();
}

// Queues a press and its release: seen down in step 8, the key reports its release in step 9,
// whether or not GetKey is called in between.
void Input::PressKey(KeyCode key) {
    State& s = S();
    s.held[key] = true;
    s.downFrame[key] = SeenIn();
    s.releaseAfter[key] = SeenIn();
    s.upFrame[key] = SeenIn() + 1;
}

void Input::SetKey(KeyCode key, bool held) {
    State& s = S();
    // GetKey also applies an overdue release, so the comparisons below start from the settled
    // state.
    const bool wasHeld = GetKey(key);
    if (held && !wasHeld) s.downFrame[key] = SeenIn();
    if (!held && wasHeld) s.upFrame[key] = SeenIn();
    // A press's pending release is replaced by this state.
    if (held && s.releaseAfter.count(key) != 0) s.upFrame.erase(key);
    s.held[key] = held;
    // Must come after the test above, which needs to know whether a release was pending.
    s.releaseAfter.erase(key);
}

bool Input::GesturesOverUI() { return S().gesturesOverUI; }
void Input::SetGesturesOverUI(bool value) { S().gesturesOverUI = value; }

glm::vec3 Input::acceleration() { return S().acceleration; }
void Input::SetAcceleration(glm::vec3 value) { S().acceleration = value; }
void Input::Vibrate() { ++S().vibrations; }
int Input::VibrateCount() { return S().vibrations; }

void Input::ResetForTests() { S() = State{}; }

}  // namespace host
