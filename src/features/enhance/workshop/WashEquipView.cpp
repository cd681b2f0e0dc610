/*
 * Completes the washing panel's binding with its numbered parts, storing them in the fixed arrays
 * the mediator draws into.
 */
#include "features/enhance/workshop/WashEquipView.h"

#include <string>

#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"

ItemCellView& WashEquipView::CellOn(host::Image& object) {
    return object.GetGameObject().GetOrAddComponent<ItemCellView>();
}

void WashEquipView::BindParts() {
    // A second call returns here, so the tabs are not registered with their group twice.
    if (partsBound_) return;
    partsBound_ = true;
    // Must run before the loops, since List_TabMenu, the two grids and the template are
    // dereferenced below.
    DeclareWidgets();
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        // Tab objects count from 0, unlike the cost cells, rows and effects, which count from 1.
        Tabs[i] = &DeclareWidget<host::Toggle>("List_TabMenu/Tab" + std::to_string(i));
        Tabs[i]->group = List_TabMenu;
        List_TabMenu->Register(*Tabs[i]);
    }
    for (std::size_t i = 0; i < kCostCells; ++i) {
        const std::string path = "Panel_Right/List_Cost/Cost" + std::to_string(i + 1);
        List_Cost[i] = {&DeclareWidget<host::Image>(path), &DeclareWidget<host::Text>(path + "/Text_Cost"),
                        &DeclareWidget<host::Image>(path + "/Image_Add")};
    }
    // Both columns have the same row layout, so one lambda fills either from its base path.
    const auto rows = [this](std::array<WashAttrRow, kRows>& list, const std::string& at) {
        for (std::size_t i = 0; i < kRows; ++i) {
            const std::string path = at + "/Row" + std::to_string(i + 1);
            list[i] = {&DeclareWidget<host::Image>(path), &DeclareWidget<host::Text>(path + "/Text_Name"),
                       &DeclareWidget<host::Text>(path + "/Text_Num"),
                       &DeclareWidget<host::Slider>(path + "/Slider"),
                       &DeclareWidget<host::Image>(path + "/Image")};
        }
    };
    rows(List_Old_GO, "Panel_Right/Panel_Attr/List_Old_GO");
    rows(List_New_GO, "Panel_Right/Panel_Attr/GO_New/List_New_GO");
    // The mediator sets the row spacing through this layout and skips a grid without one, so it is
    // ensured here.
    for (host::Image* grid : {Grid_Old, Grid_New})
        grid->GetGameObject().GetOrAddComponent<host::GridLayoutGroup>();
    for (std::size_t i = 0; i < kEffects; ++i) {
        List_Effect_Wash[i] = &DeclareWidget<host::Image>("Panel_Right/Effect_Wash" + std::to_string(i + 1));
        List_Effect_Remake[i] =
            &DeclareWidget<host::Image>("Panel_Right/Effect_Remake" + std::to_string(i + 1));
    }
    // The template stays inactive; the mediator activates the copies it makes.
    Template_Equip->GetGameObject().SetActive(false);
}
