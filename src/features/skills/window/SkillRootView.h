#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "host/mvc/ProxyCache.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class CombatSkillsView;
class SkillProxy;
class LifeSkillsView;
struct CommonWidgetData;

namespace host {
class GameObject;
}

// The skill window: four pages (combat skills, genre, life skills, practice), the tab bar that
// switches them, the title and the close button. The mediator sets the callbacks once the view
// has loaded; the tab bar reports through them.
class SkillRootView : public DeclaredView<SkillRootView> {
public:
    static constexpr const char* kAssetName = "SkillRoot";
    static constexpr std::int32_t kTabCount = 4;

    host::CanvasGroup* pageSkill = nullptr;
    host::CanvasGroup* pageSkillGenre = nullptr;
    host::CanvasGroup* pageLifeSkills = nullptr;
    host::CanvasGroup* pagePractice = nullptr;
    host::Button* btnClose = nullptr;
    host::Text* m_Title = nullptr;
    host::CanvasGroup* tabNode = nullptr;

    CombatSkillsView* combatSkillsView = nullptr;
    // The genre page's view once the genre page has joined; none until then.
    BaseUIView* skillGenreView = nullptr;
    LifeSkillsView* lifeSkillsView = nullptr;
    // The practice page's view once the practice page has joined; none until then.
    BaseUIView* skillPracticeView = nullptr;
    std::shared_ptr<CommonWidgetData> cwd;
    std::int32_t selectIndex = 0;

    std::function<void()> closeAction;
    std::function<void(bool)> skillToggleOnValueChanged;
    std::function<void(bool)> genreToggleOnValueChanged;
    std::function<void(bool)> lifeSkillToggleOnValueChanged;
    std::function<void(bool)> skillPracticeOnValueChanged;

    static auto Widgets() {
        using V = SkillRootView;
        return std::array{
            Widget<&V::pageSkill>("PageSkill"),
            Widget<&V::pageSkillGenre>("PageSkillGenre"),
            Widget<&V::pageLifeSkills>("PageLifeSkills"),
            Widget<&V::pagePractice>("PagePractice"),
            Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
            Widget<&V::m_Title>("txt"),
            Widget<&V::tabNode>("TabNode"),
        };
    }

    // Finds the pages and builds the tab bar, once; selects tab 0 (the callbacks are not set yet,
    // so no page changes).
    void Build();
    void BtnCloseOnClick();
    void OnTabClick(std::int32_t index, bool selected);
    // The page objects by tab index.
    host::GameObject* Page(std::int32_t index) const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // Draws the tab red points the skill model asks for where they differ from the last drawn.
    void ShowRedPoints();
    host::ProxyCache<SkillProxy> skills_;
    // The tab bar the red points were last drawn on and what they showed (-1 none yet).
    const CommonWidgetData* redPointsBar_ = nullptr;
    int shownSlotTip_ = -1;
    int shownGenreTip_ = -1;
    int slotTipToken_ = 0;
    int genreTipToken_ = 0;
    bool built_ = false;
};
