#pragma once

#include <cstdint>
#include <functional>

class BaseUIView;

namespace host {
class GameObject;
}

// What the skill window asks of its genre page, which lives beside it and fills these when it
// registers. While `attach` is empty the genre tab shows an empty page and the other entries are
// never asked.
struct SkillGenrePage {
    // Puts the page's view on the window's "PageSkillGenre" object and returns it.
    std::function<BaseUIView*(host::GameObject& page)> attach;
    // The tab was selected: the page shows its lock panel (unlocked false) or its genres.
    std::function<void(BaseUIView& page, bool unlocked)> selected;
    // Opens the page's genre point exchange.
    std::function<void(BaseUIView& page)> showExchange;
    // Shows the genre skill of that id.
    std::function<void(BaseUIView& page, std::int32_t schoolSkillId)> showSchoolSkill;
    // A breakthrough succeeded for the genre skill the page's tip shows.
    std::function<void(BaseUIView& page)> breachSucceed;
    // The window is hidden by another feature: the page's skill tip goes.
    std::function<void(BaseUIView& page)> hideTip;

    static SkillGenrePage& Instance();
    static void ResetForTests();
};
