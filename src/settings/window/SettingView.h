#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"
#include "ui/widget/CommonWidgetData.h"

// The settings window: a title, a close button and the tab bar over up to four tab panels, each a
// screen of its own kept under the window once it was first shown (system 0, personal 1, GM
// contact 2, gift code 3). While it is open the Space key writes the default settings.
class SettingView : public DeclaredView<SettingView> {
public:
    static constexpr const char* kAssetName = "SettingView";
    static constexpr const char* kAtlas = "SpriteSheet/SettingView";

    host::Button* closeBtn = nullptr;
    host::Text* Text_Title = nullptr;
    host::CanvasGroup* tabNode = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&SettingView::closeBtn>("CommonTitle/BtnClose/Close"),
            Widget<&SettingView::Text_Title>("Text_Title"),
            Widget<&SettingView::tabNode>("tabNode"),
        };
    }

    std::vector<std::string> PreLoadAtlas() override { return {kAtlas}; }

    // The tab panels by index (system, personal, GM contact, gift code); empty until first shown.
    std::array<host::Handle<BaseUIView>, 4> panels;
    std::shared_ptr<CommonWidgetData> cwd;
    host::Handle<host::GameObject> tabBar;
    std::function<void(std::int32_t)> Action_Int;
    // Whether the GM contact tab is built (feature 5322): without it the bar's index 2 is the gift
    // code's.
    bool gmTab = false;

    // The panel index a tab of the bar stands for.
    std::int32_t PanelOf(std::int32_t tab) const { return tab == 2 && !gmTab ? 3 : tab; }
    // Shows exactly the panel of the tab and hides the others, then hands the tab to Action_Int.
    void SelectTab(std::int32_t tab);

protected:
    void OnEnable() override;
    void Update() override;
};
