#include "base/log/KeyboardManager.h"

#include "base/singleton/TestReset.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

std::string_view KeyCodeName(KeyCode key) {
    static constexpr std::array<std::string_view, 44> names = {
        "None", "Return", "Escape", "Space", "KeypadEnter", "A",  "B",  "C",   "D",   "E",   "F",
        "G",    "H",      "I",      "J",     "K",           "L",  "M",  "N",   "O",   "P",   "Q",
        "R",    "S",      "T",      "U",     "V",           "W",  "X",  "Y",   "Z",   "F1",  "F2",
        "F3",   "F4",     "F5",     "F6",    "F7",          "F8", "F9", "F10", "F11", "F12", ""};
    const auto index = static_cast<std::size_t>(key);
    return index < names.size() - 1 ? names[index] : std::string_view{};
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
    if (Dict().count(key) != 0) throw std::logic_error("duplicate key @" + std::string(KeyCodeName(key)));
    Dict().emplace(key, std::move(handler));
    if (std::find(List().begin(), List().end(), key) == List().end()) List().push_back(key);
}

void KeyboardManager::unregisterKey(KeyCode key) {
    Dict().erase(key);
    std::erase(List(), key);
}

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kResetFiled = TestReset::File(&KeyboardManager::ResetForTests);

void KeyboardManager::ResetForTests() {
    Dict().clear();
    List().clear();
}
