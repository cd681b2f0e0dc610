/*
 * Holds unread key names in one process-wide set: Press adds a name and TakePress removes it, so
 * two presses before a read count as one.
 */
#include "host/system/KeyState.h"

#include <set>

namespace host {

namespace {

std::set<std::string, std::less<>>& Pressed() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

}  // namespace

void KeyState::Press(std::string_view key) { Pressed().emplace(key); }

bool KeyState::TakePress(std::string_view key) {
    const auto found = Pressed().find(key);
    if (found == Pressed().end()) return false;
    Pressed().erase(found);
    return true;
}

void KeyState::ResetForTests() { Pressed().clear(); }

}  // namespace host
