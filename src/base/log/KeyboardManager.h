#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "host/input/Input.h"

// The keys developer windows bind shortcuts to.
enum class KeyCode {
    None,
    Return,
    Escape,
    Space,
    KeypadEnter,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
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
};

// "F1", "Return", "KeypadEnter"...
std::string_view KeyCodeName(KeyCode key);
// The key of a name KeyCodeName gives ("None" and unknown names: none).
std::optional<KeyCode> KeyCodeByName(std::string_view name);
// The host's key the shortcut listens to; none for a key the host does not report.
std::optional<host::KeyCode> HostKeyOf(KeyCode key);

// The registry of keyboard shortcuts for developer windows. The per-frame poll runs the handler of
// each registered key that went down this frame, in registration order, only in a build with the
// developer tools and while the developer switch (DevSwitch) is on; otherwise shortcuts never fire.
class KeyboardManager {
public:
    using KeyHandler = std::function<void()>;

    // A key registered twice is a programming error: std::logic_error "duplicate key @" + the key's
    // name; the first handler stays.
    static void registerKey(KeyCode key, KeyHandler handler);
    static void unregisterKey(KeyCode key);
    // Called by the frame loop every frame.
    static void update();

    static const std::map<KeyCode, KeyHandler>& m_dict() { return Dict(); }
    static const std::vector<KeyCode>& keyCodeList() { return List(); }
    static void ResetForTests();

private:
    static std::map<KeyCode, KeyHandler>& Dict();
    static std::vector<KeyCode>& List();
};
