/*
 * Keeps the shortcut registry, polls it each frame and translates keys to names and to host keys.
 * Handlers sit in a map by key, while a separate list holds the registration order that update
 * follows. registerKey and unregisterKey change both together, so they hold the same keys.
 * DevSwitch::Set is defined here too and takes effect only with CLIENT_DEV_TOOLS.
 */
#include "base/log/KeyboardManager.h"

#include "base/log/DevSwitch.h"
#include "base/singleton/TestReset.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

std::string_view KeyCodeName(KeyCode key) {
    // Indexed by the enum's value, so the order must match KeyCode: None is 0, F1 is 31, F12 is
    // 42. A key added to the enum needs its name at the same position.
    static constexpr std::array<std::string_view, 44> names = {
        "None", "Return", "Escape", "Space", "KeypadEnter", "A",  "B",  "C",   "D",   "E",   "F",
        "G",    "H",      "I",      "J",     "K",           "L",  "M",  "N",   "O",   "P",   "Q",
        "R",    "S",      "T",      "U",     "V",           "W",  "X",  "Y",   "Z",   "F1",  "F2",
        "F3",   "F4",     "F5",     "F6",    "F7",          "F8", "F9", "F10", "F11", "F12", ""};
    const auto index = static_cast<std::size_t>(key);
    // The last slot, 43, is an empty filler outside the valid range. A negative value turns into a
    // huge index and also gives an empty name.
    return index < names.size() - 1 ? names[index] : std::string_view{};
}

std::optional<KeyCode> KeyCodeByName(std::string_view name) {
    // Starting at Return leaves out "None", so that name finds nothing.
    for (int i = static_cast<int>(KeyCode::Return); i <= static_cast<int>(KeyCode::F12); ++i)
        if (KeyCodeName(static_cast<KeyCode>(i)) == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::optional<host::KeyCode> HostKeyOf(KeyCode key) {
    using H = host::KeyCode;
    switch (key) {
        case KeyCode::Return:
            return H::Return;
        case KeyCode::KeypadEnter:
            return H::KeypadEnter;
        case KeyCode::Escape:
            return H::Escape;
        case KeyCode::C:
            return H::C;
        case KeyCode::E:
            return H::E;
        case KeyCode::F:
            return H::F;
        case KeyCode::G:
            return H::G;
        case KeyCode::Q:
            return H::Q;
        case KeyCode::X:
            return H::X;
        case KeyCode::Z:
            return H::Z;
        case KeyCode::F1:
            return H::F1;
        case KeyCode::F2:
            return H::F2;
        case KeyCode::F3:
            return H::F3;
        case KeyCode::F4:
            return H::F4;
        case KeyCode::F5:
            return H::F5;
        case KeyCode::F6:
            return H::F6;
        case KeyCode::F7:
            return H::F7;
        case KeyCode::F8:
            return H::F8;
        case KeyCode::F9:
            return H::F9;
        case KeyCode::F10:
            return H::F10;
        case KeyCode::F11:
            return H::F11;
        case KeyCode::F12:
            return H::F12;
        // Keys such as A or Space end here: they can be registered, but update passes over them.
        default:
            return std::nullopt;
    }
}

void DevSwitch::Set(bool on) {
#if CLIENT_DEV_TOOLS
    on_ = on;
#else
    (void)on;
#endif
}

[[maybe_unused]] const bool kSwitchResetFiled = TestReset::File(&DevSwitch::ResetForTests);

void KeyboardManager::update() {
#if CLIENT_DEV_TOOLS
    if (!DevSwitch::On()) return;
    // A handler may register or drop keys: walk a copy, and skip what is gone meanwhile.
    const std::vector<KeyCode> keys = List();
    for (const KeyCode key : keys) {
        const std::optional<host::KeyCode> hostKey = HostKeyOf(key);
        if (!hostKey || !host::Input::GetKeyDown(*hostKey)) continue;
        const auto found = Dict().find(key);
        if (found == Dict().end()) continue;
        // Copied because a handler may unregister its own key, which would destroy the stored
        // function while it runs. An empty handler is skipped, since calling one throws.
        const KeyHandler handler = found->second;
        if (handler) handler();
    }
#endif
}

std::map<KeyCode, KeyboardManager::KeyHandler>& KeyboardManager::Dict() {
    static std::map<KeyCode, KeyHandler> dict;
    return dict;
}

std::vector<KeyCode>& KeyboardManager::List() {
    static std::vector<KeyCode> list;
    return list;
}

void KeyboardManager::registerKey(KeyCode key, KeyHandler handler) {
    // Checked before either container changes, so a throw leaves the registry as it was.
    if (Dict().count(key) != 0) throw std::logic_error("duplicate key @" + std::string(KeyCodeName(key)));
    Dict().emplace(key, std::move(handler));
    // The map sorts by key value, so the order of registration survives only in this list.
    if (std::find(List().begin(), List().end(), key) == List().end()) List().push_back(key);
}

void KeyboardManager::unregisterKey(KeyCode key) {
    Dict().erase(key);
    std::erase(List(), key);
}

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kKeyboardManagerResetFiled = TestReset::File(&KeyboardManager::ResetForTests);

void KeyboardManager::ResetForTests() {
    Dict().clear();
    List().clear();
}
