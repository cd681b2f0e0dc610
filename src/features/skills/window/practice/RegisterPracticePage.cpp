/*
 * Installs two callbacks on the shared SkillPracticePage: attach finds or creates the layout under
 * the window's object and returns its view, and change passes a key on to that view. Neither runs
 * here, so registration must come before the window uses them.
 */
#include "features/skills/window/practice/RegisterPracticePage.h"

#include "features/skills/window/SkillPracticePage.h"
#include "features/skills/window/SkillTemplate.h"
#include "features/skills/window/practice/SkillPracticeView.h"
#include "host/scene/GameObject.h"

namespace {

constexpr const char* kPageTemplate = "UI/SkillUI/SkillPractice/SkillPracticePage";

}  // namespace

void RegisterPracticePage() {
    SkillPracticePage& page = SkillPracticePage::Instance();
    page.attach = [](host::GameObject& object) -> BaseUIView* {
        // The page's own layout under the window's page object, made once.
        host::GameObject* made = object.FindChild("SkillPracticePage");
        if (!made) made = &InstantiateSkillTemplate(kPageTemplate, object);
        return &made->GetOrAddComponent<SkillPracticeView>();
    };
    page.change = [](BaseUIView& shown, std::int32_t key) {
        // A view of another type fails the cast and the key is dropped.
        if (auto* view = dynamic_cast<SkillPracticeView*>(&shown)) view->Change(key);
    };
}
