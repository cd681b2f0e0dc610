#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

class BaseUIView;

namespace host {
class GameObject;
}

// What the skill window asks of its practice page, which lives beside it and fills these when it
// registers. While `attach` is empty the practice tab shows an empty page and keypad keys meant
// for the page go nowhere.
struct SkillPracticePage : SeamOwner<SkillPracticePage> {
    // Puts the page's view on the window's "PagePractice" object and returns it.
    Seam<BaseUIView*(host::GameObject& page)> attach{this, "attach", Provider::Skills};
    // One keypad key (0 to 9, 10 for back) for the page's cell that holds the keypad.
    Seam<void(BaseUIView& page, std::int32_t key)> change{this, "change", Provider::Skills};
};
