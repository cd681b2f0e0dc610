#pragma once

#include <cstdint>

class BaseUIView;

namespace host {
class GameObject;
}

// The skill window's practice page, which lives beside it.
struct SkillPracticePage {
    // Puts the page's view on the window's "PagePractice" object and returns it.
    static BaseUIView* Attach(host::GameObject& page);
    // One keypad key (0 to 9, 10 for back) for the page's cell that holds the keypad.
    static void Change(BaseUIView& page, std::int32_t key);
};
