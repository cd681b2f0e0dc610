#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"
#include "ui/widget/CommonWidgetData.h"

// The role window: a title bar with its close button, the tab bar under "Bg/TabMenu" and the
// sub-panels of the five tabs under "TabParent", one visible at a time.
class RoleTabView : public DeclaredView<RoleTabView> {
public:
    static constexpr const char* kAssetName = "RoleTabTemplate";
    static constexpr const char* kAtlas = "SpriteSheet/role_ui";
    static constexpr int kTabCount = 5;

    host::Button* closeBtn = nullptr;
    host::CanvasGroup* tabMenu = nullptr;
    host::CanvasGroup* tabParent = nullptr;
    std::shared_ptr<CommonWidgetData> cwd;
    // The loaded sub-panels of tabs 0 to 4 (attributes, medicine, advancement, strengthening,
    // gems); empty until loaded.
    std::array<host::Handle<host::GameObject>, kTabCount> panels;

    static auto Widgets() {
        return std::array{
            Widget<&RoleTabView::closeBtn>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&RoleTabView::tabMenu>("Bg/TabMenu"),
            Widget<&RoleTabView::tabParent>("TabParent"),
        };
    }

    // Runs when the window's object is deactivated (hidden or destroyed).
    std::function<void()> onDeactivated;

    std::vector<std::string> PreLoadAtlas() override { return {kAtlas}; }
    // Every loaded panel visible exactly when its index is the one given.
    void SetActivePanel(int Index);

protected:
    void OnDisable() override;
};
