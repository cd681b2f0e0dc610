#include "features/skills/window/SkillGenrePage.h"

#include "base/singleton/TestReset.h"

namespace {

[[maybe_unused]] const bool kSkillGenrePageResetFiled = TestReset::File(&SkillGenrePage::ResetForTests);

}  // namespace

SkillGenrePage& SkillGenrePage::Instance() {
    static SkillGenrePage page;
    return page;
}

// Tests fill the page afresh; the genre page's registration fills it again at start-up.
void SkillGenrePage::ResetForTests() { Instance() = SkillGenrePage{}; }
