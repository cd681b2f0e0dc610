#pragma once

#include <string>
#include <string_view>

namespace host {

// Presses of the keyboard's named keys ("Space") that the game reads once each. Headless, a
// press comes from a test or an input script; a press not yet read is kept until it is. Main
// thread only.
class KeyState {
public:
    static void Press(std::string_view key);
    // Whether the key was pressed since the last read; the press is then used up.
    static bool TakePress(std::string_view key);
    static void ResetForTests();
};

}  // namespace host
