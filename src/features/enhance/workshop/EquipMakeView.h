#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"
#include "ui/widget/CommonWidgetData.h"

// The equipment workshop: a title, the tab bar of making, washing, recasting and refining under
// `tabNode`, the close button, and three panel slots (making; washing and recasting together;
// refining) that hold each panel once it is loaded.
class EquipMakeView : public DeclaredView<EquipMakeView> {
public:
    static constexpr const char* kAssetName = "EquipMakeView";
    static constexpr const char* kAtlas = "SpriteSheet/MakeView_UI";
    static constexpr int kTabCount = 4;
    static constexpr int kSlots = 3;

    host::CanvasGroup* tabNode = nullptr;
    host::Text* Text_Title = nullptr;
    host::Button* Btn_Close = nullptr;
    std::array<host::Handle<host::GameObject>, kSlots> List_Panel;
    std::function<void(int)> Action_Int;
    std::shared_ptr<CommonWidgetData> cwd;
    bool loadEquip = false;
    bool loadXiLian = false;
    bool loadRemake = false;
    bool loadRefine = false;

    static auto Widgets() {
        return std::array{
            Widget<&EquipMakeView::tabNode>("tabNode"),
            Widget<&EquipMakeView::Text_Title>("Text_Title"),
            Widget<&EquipMakeView::Btn_Close>("Btn_Close"),
        };
    }

    std::vector<std::string> PreLoadAtlas() override { return {kAtlas}; }

    bool Loading() const { return loadEquip || loadXiLian || loadRemake || loadRefine; }
    // The loading flag of a tab (0 to 3).
    bool& LoadFlag(int tab);
    // The tab bar's click: ignored while a panel loads.
    void OnClickTabToggle(host::GameObject* tab, int index, bool selected);
    // Shows or hides the tab's panel slot; a selected tab then runs the tab switch.
    void OnValueChange(bool selected, int index);
};
