/*
 * Looks for the practice layout under the window's page object, instantiates the template when
 * there is none, and forwards keypad keys to the view on it.
 */
#include "features/skills/window/SkillPracticePage.h"

#include "features/skills/window/SkillTemplate.h"
#include "features/skills/window/practice/SkillPracticeView.h"
#include "host/scene/GameObject.h"

namespace {

constexpr const char* kPageTemplate = "UI/SkillUI/SkillPractice/SkillPracticePage";

}  // namespace

BaseUIView* SkillPracticePage::Attach(host::GameObject& object) {
    // The page's own layout under the window's page object, made once.
    host::GameObject* made = object.FindChild("SkillPracticePage");
    if (!made) made = &InstantiateSkillTemplate(kPageTemplate, object);
    return &made->GetOrAddComponent<SkillPracticeView>();
}

void SkillPracticePage::Change(BaseUIView& shown, std::int32_t key) {
    // A page of another type fails the cast and the key is dropped.
    if (auto* view = dynamic_cast<SkillPracticeView*>(&shown)) view->Change(key);
}
