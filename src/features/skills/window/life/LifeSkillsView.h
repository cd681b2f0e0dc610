#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "features/skills/LifeSkillsPo.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class LiefSkillGridItemView;
class SkillEffectView;
class SkillUpgradeView;
class StrengthenBodyView;

namespace host {
class GameObject;
}

// The life-skill page of the skill window: the player's life skills by kind on the left and, on
// the right, the panel of the selected kind: making, upgrading or, for body strengthening, its
// HP bonus. Two mode toggles choose between making and upgrading.
class LifeSkillsView : public DeclaredView<LifeSkillsView> {
public:
    // The modes are shared by every page object; only the toggle handlers change them.
    static constexpr const char* kTemplate = "UI/SkillUI/New/LifeSkillsPage";

    static inline bool isShowSkillEffectView = true;
    static inline bool isShowSkillUpgradeView = false;
    static void ResetForTests();

    host::ScrollRect* scroll = nullptr;
    host::CanvasGroup* content = nullptr;
    host::ToggleGroup* listGroup = nullptr;
    host::ToggleGroup* modeGroup = nullptr;
    host::Toggle* skillEffectToggle = nullptr;
    host::Toggle* skillUpgradeToggle = nullptr;
    host::CanvasGroup* effectPanel = nullptr;
    host::CanvasGroup* upgradePanel = nullptr;
    host::CanvasGroup* strengthenPanel = nullptr;
    host::Button* btnSprite = nullptr;

    static auto Widgets() {
        using V = LifeSkillsView;
        return std::array{
            Widget<&V::scroll>("Left/Scroll"),
            Widget<&V::content>("Left/Scroll/Viewport/Content"),
            Widget<&V::listGroup>("Left/Scroll/Viewport/Content"),
            Widget<&V::modeGroup>("Right/Toggles"),
            Widget<&V::skillEffectToggle>("Right/Toggles/BtnEffect"),
            Widget<&V::skillUpgradeToggle>("Right/Toggles/BtnUpgrade"),
            Widget<&V::effectPanel>("Right/SkillEffect"),
            Widget<&V::upgradePanel>("Right/SkillUpgrade"),
            Widget<&V::strengthenPanel>("Right/StrengthenBody"),
            Widget<&V::btnSprite>("Right/BtnSprite"),
        };
    }

    // Kind to its rows in table order, the kinds in the order of their first row.
    std::vector<std::pair<std::int32_t, std::shared_ptr<std::vector<LifeSkillsPo>>>> lifeSkillTypes;
    std::map<std::int32_t, LiefSkillGridItemView*> liefSkillGridItemViewDic;
    SkillEffectView* skillEffectView = nullptr;
    SkillUpgradeView* skillUpgradeView = nullptr;
    StrengthenBodyView* strengthenBodyView = nullptr;

    // The page's own layout under the window's page object, made once, with the page on it.
    static LifeSkillsView& Attach(host::GameObject& page);
    void Build();
    // Builds the list once; later calls change nothing.
    void UpdateView();
    void ShowSkillUpgradeTabView();
    void ShowLifeSkillTabViewByOutputItem(std::int32_t itemId);
    void ShowStrengthenTabView();
    void SkillEffectToggleOnValueChanged(bool selected);
    void SkillUpgradeToggleOnValueChanged(bool selected);
    // A cell was selected: the panel of its kind for the mode the page is in.
    void OpenPanelFor(std::int32_t kind, const std::shared_ptr<std::vector<LifeSkillsPo>>& rows);
    // The cells in kind order.
    std::vector<LiefSkillGridItemView*> Cells() const;

protected:
    void OnEnable() override;

private:
    void SelectFirstOnCell();
    static void SwitchOn(host::Toggle& toggle);
    bool built_ = false;
};
