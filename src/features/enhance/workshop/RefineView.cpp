/*
 * Completes the refine panel's binding with the parts whose paths are numbered, then hides the two
 * list templates.
 */
#include "features/enhance/workshop/RefineView.h"

#include <string>

#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"

ItemCellView& RefineView::CellOn(host::Image& object) {
    return object.GetGameObject().GetOrAddComponent<ItemCellView>();
}

void RefineView::BindParts(std::size_t helpTexts) {
    if (partsBound_) return;
    // A repeated call would append the help texts a second time and register the tabs again.
    partsBound_ = true;
    // This must come first, because the tabs, the canvas and the templates are dereferenced below
    // without a null test.
    DeclareWidgets();
    for (host::Toggle* tab : {Toggle_Equip, Toggle_Back}) {
        tab->group = Tabs;
        Tabs->Register(*tab);
    }
    // Array index 0 goes with the object "Level1", so the strip ends at Level5 and the wheel at
    // Level8.
    const auto cells = [this](auto& list, const std::string& at) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            host::Image& object = DeclareWidget<host::Image>(at + "/Level" + std::to_string(i + 1));
            list[i] = &object.GetGameObject().template GetOrAddComponent<RefineLevelInfo>();
            list[i]->Bind();
        }
    };
    cells(levelList, "gb_content/gb_levelListPanel/levelList");
    cells(teXiaoList, "gb_content/gb_teXiaoPanel/teXiaoList");
    for (std::size_t i = 0; i < helpTexts; ++i)
        List_Text_Tips.push_back(
            &DeclareWidget<host::Text>("Panel_Tips/List_Text_Tips/Text" + std::to_string(i + 1)));
    canvas_texiao->GetGameObject().GetOrAddComponent<host::Canvas>();
    Template_LeftItem->GetGameObject().SetActive(false);
    Template_Panel_List_Item_Cost->GetGameObject().SetActive(false);
}
