/*
 * Fills the making panel's pointers to its widgets by declaring each one under its path in the
 * hierarchy. BindParts does the work once per view and uses Cell for the material cells and
 * DropDown for the two lists. The mediator calls it before it attaches listeners, since it uses
 * these pointers without checking them. Rows and click handlers are left to the mediator; here the
 * lists just receive their buttons.
 */
#include "features/enhance/workshop/MakeView.h"

#include <string>

namespace {

// Builds one material cell from its root path; the three parts are children of the root, so a path
// ending in Item0 also yields Item0/Text_Cost.
MaterialCell Cell(MakeView& view, const std::string& path) {
    MaterialCell cell;
    cell.root = &view.DeclareWidget<host::Button>(path);
    cell.ItemCellView = &view.DeclareWidget<host::Image>(path + "/ItemCellView");
    cell.Text_Cost = &view.DeclareWidget<host::Text>(path + "/Text_Cost");
    cell.Image_Add = &view.DeclareWidget<host::Image>(path + "/Image_Add");
    return cell;
}

// Declares the first button and its label, then collects the buttons that are direct children of
// the background, in child order. That order decides which row a button shows later.
template <class Row>
void DropDown(MakeView& view, DropDownList<Row>& list, const std::string& path) {
    list.Image_BG = &view.DeclareWidget<host::Image>(path + "/Image_BG");
    host::Button& first = view.DeclareWidget<host::Button>(path + "/Image_BG/Btn_0");
    view.DeclareWidget<host::Text>(path + "/Image_BG/Btn_0/Text_Name");
    host::GameObject& background = list.Image_BG->GetGameObject();
    for (std::size_t i = 0; i < background.ChildCount(); ++i)
        if (host::Button* button = background.GetChild(i).GetComponent<host::Button>())
            list.List_Btn.emplace_back(button);
    // The list must hold at least one button, because further rows are made by cloning the front
    // one.
    if (list.List_Btn.empty()) list.List_Btn.emplace_back(&first);
}

}  // namespace

void MakeView::BindParts() {
    // A second run would append the same buttons to the drop-down lists again, and two entries
    // would then stand for one button.
    if (partsBound_) return;
    partsBound_ = true;
    DeclareWidgets();
    Panel_Left_MakeView& l = left;
    l.Toggle_Profession = &DeclareWidget<host::Toggle>("Panel_Left/Toggle_Profession");
    l.Rect_Profession = &DeclareWidget<host::Image>("Panel_Left/Toggle_Profession/Rect_Profession");
    l.Text_Profession = &DeclareWidget<host::Text>("Panel_Left/Toggle_Profession/Text_Profession");
    l.Toggle_EquipLv = &DeclareWidget<host::Toggle>("Panel_Left/Toggle_EquipLv");
    l.Rect_EquipLv = &DeclareWidget<host::Image>("Panel_Left/Toggle_EquipLv/Rect_EquipLv");
    l.Text_EquipLv = &DeclareWidget<host::Text>("Panel_Left/Toggle_EquipLv/Text_EquipLv");
    l.Grid_Profession = &DeclareWidget<host::Image>("Panel_Left/Grid_Profession");
    l.Grid_EquipLevel = &DeclareWidget<host::Image>("Panel_Left/Grid_EquipLevel");
    // Grid_Profession and the list's Image_BG are different objects: the first is shown and hidden
    // as a whole, the second is resized to fit the rows.
    DropDown(*this, l.professions, "Panel_Left/Grid_Profession");
    DropDown(*this, l.levels, "Panel_Left/Grid_EquipLevel");
    l.mToggleGroup = &DeclareWidget<host::ToggleGroup>("Panel_Left/List_Toggle_Equip");
    for (std::size_t i = 0; i < Panel_Left_MakeView::kRecipes; ++i) {
        const std::string path = "Panel_Left/List_Toggle_Equip/Toggle_Equip" + std::to_string(i);
        RecipeToggle& recipe = l.List_Toggle_Equip[i];
        recipe.toggle = &DeclareWidget<host::Toggle>(path);
        // Each toggle is tied to the group from both sides, by its own group pointer and by
        // registration, so that SetAllTogglesOff on the group covers the recipes.
        recipe.toggle->group = l.mToggleGroup;
        l.mToggleGroup->Register(*recipe.toggle);
        recipe.Text_Name = &DeclareWidget<host::Text>(path + "/Text_Name");
        recipe.ItemCellView = &DeclareWidget<host::Image>(path + "/ItemCellView");
    }
    Panel_Right_MakeView& r = right;
    r.Item_Preview = &DeclareWidget<host::Image>("Panel_Right/Item_Preview");
    r.Btn_Preview = &DeclareWidget<host::Button>("Panel_Right/Btn_Preview");
    // The index is part of the path: Item0 to Item3 for the four cells.
    for (std::size_t i = 0; i < Panel_Right_MakeView::kMaterials; ++i)
        r.List_Item[i] = Cell(*this, "Panel_Right/List_Item/Item" + std::to_string(i));
    r.Item_Cost = Cell(*this, "Panel_Right/Item_Cost");
    r.Text_Cost_Item = &DeclareWidget<host::Text>("Panel_Right/Text_Cost_Item");
    r.Text_Cost_Money = &DeclareWidget<host::Text>("Panel_Right/Text_Cost_Money");
    r.Toggle_Advance = &DeclareWidget<host::Toggle>("Panel_Right/Toggle_Advance");
    r.Btn_Make = &DeclareWidget<host::Button>("Panel_Right/Btn_Make");
    r.Text_Btn_Make = &DeclareWidget<host::Text>("Panel_Right/Btn_Make/Text_Btn_Make");
    r.Panel_Preview = &DeclareWidget<host::Image>("Panel_Right/Panel_Preview");
    r.GO_Compare = &DeclareWidget<host::Image>("Panel_Right/GO_Compare");
    r.Item_Compare = &DeclareWidget<host::Image>("Panel_Right/GO_Compare/Item_Compare");
    r.Text_Name_Compare = &DeclareWidget<host::Text>("Panel_Right/GO_Compare/Text_Name_Compare");
    r.Btn_Compare = &DeclareWidget<host::Button>("Panel_Right/GO_Compare/Btn_Compare");
    r.Btn_Close_Compare = &DeclareWidget<host::Button>("Panel_Right/GO_Compare/Btn_Close_Compare");
    Panel_Preview_MakeView& p = r.preview;
    p.Template_Item = &DeclareWidget<host::Toggle>("Panel_Right/Panel_Preview/Template_Item");
    DeclareWidget<host::Image>("Panel_Right/Panel_Preview/Template_Item/ItemCellView");
    DeclareWidget<host::Text>("Panel_Right/Panel_Preview/Template_Item/Text_Name");
    // The template stays hidden and serves as the source for clones; the preview activates each
    // clone itself.
    p.Template_Item->GetGameObject().SetActive(false);
    p.Grid = &DeclareWidget<host::ToggleGroup>("Panel_Right/Panel_Preview/Grid");
    p.Btn_Close = &DeclareWidget<host::Button>("Panel_Right/Panel_Preview/Btn_Close");
    p.TipsRect = &DeclareWidget<host::Image>("Panel_Right/Panel_Preview/TipsRect");
    // Both drop-downs start closed, matching the off state the mediator gives their toggles at
    // each opening.
    l.Grid_Profession->GetGameObject().SetActive(false);
    l.Grid_EquipLevel->GetGameObject().SetActive(false);
}
