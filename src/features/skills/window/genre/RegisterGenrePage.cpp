/*
 * Connects the shared SkillGenrePage to SkillGenreView by filling its callbacks. The attach
 * callback creates or finds the view, and the others get it back as a BaseUIView and cast it,
 * doing nothing when the cast fails. The selected callback switches between the lock and unlock
 * faces and records the state that the exchange panel is gated on.
 */
#include "features/skills/window/genre/RegisterGenrePage.h"

#include "features/skills/window/SkillGenrePage.h"
#include "features/skills/window/SkillTemplate.h"
#include "features/skills/window/genre/SkillGenreView.h"
#include "features/skills/window/genre/SkillIconTip.h"
#include "host/scene/GameObject.h"

namespace {

constexpr const char* kPageTemplate = "UI/SkillUI/New/SkillGenrePage";

SkillGenreView* GenreView(BaseUIView& page) { return dynamic_cast<SkillGenreView*>(&page); }

}  // namespace

void RegisterGenrePage() {
    SkillGenrePage& page = SkillGenrePage::Instance();
    page.attach = [](host::GameObject& object) -> BaseUIView* {
        // The page's own layout under the window's page object, made once.
        host::GameObject* made = object.FindChild("SkillGenrePage");
        // Looking the child up by name first keeps a repeated attach from adding a second layout.
        if (!made) made = &InstantiateSkillTemplate(kPageTemplate, object);
        return &made->GetOrAddComponent<SkillGenreView>();
    };
    page.selected = [](BaseUIView& shown, bool unlocked) {
        SkillGenreView* view = GenreView(shown);
        if (!view) return;
        // The panels below are dereferenced unchecked, so the widgets have to be resolved first.
        view->DeclareWidgets();
        view->lockPanel->GetGameObject().SetActive(!unlocked);
        view->unlockPanel->GetGameObject().SetActive(unlocked);
        view->genreUnlock = unlocked;
        if (!unlocked) view->SkillGenreLockView();
    };
    page.showExchange = [](BaseUIView& shown) {
        if (SkillGenreView* view = GenreView(shown)) view->BtnShowRechargeGenreResPointView();
    };
    page.showSchoolSkill = [](BaseUIView& shown, std::int32_t schoolSkillId) {
        if (SkillGenreView* view = GenreView(shown)) view->ShowGenreViewBySchoolSkillId(schoolSkillId);
    };
    page.breachSucceed = [](BaseUIView& shown) {
        if (SkillGenreView* view = GenreView(shown)) view->OnBreachSucceed();
    };
    // The tip is held in a static handle, so the page argument is not needed.
    page.hideTip = [](BaseUIView&) {
        if (SkillIconTip* tip = SkillGenreView::skillIconTip.Get()) tip->GetGameObject().SetActive(false);
    };
}
