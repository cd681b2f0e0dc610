/*
 * Binds the strengthen panel's repeated parts, whose paths are built from an index, and sets which
 * of them start hidden. BindParts runs its work once per view: the declared widgets come first,
 * then tabs, equipment slots and cost cells are filled in loops, and the parts of the two row
 * templates come last, before those templates are switched off.
 */
#include "features/enhance/strengthen/StrengthenView.h"

#include "host/scene/GameObject.h"

void StrengthenView::BindParts() {
    // Later calls return here, so the toggles are not registered with their groups twice and red
    // points already shown are not hidden again.
    if (partsBound_) return;
    partsBound_ = true;
    // Must come first: the code below dereferences tabGroup, slotGroup, tabRedPoint and the two
    // templates, and none of them is assigned in this function.
    DeclareWidgets();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i] = &DeclareWidget<host::Toggle>("Tabs/Tab" + std::to_string(i));
        tabs[i]->group = tabGroup;
        tabGroup->Register(*tabs[i]);
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        // Slot objects are numbered from 1 while the array starts at 0: slots[2] takes its parts
        // from "Slots/Slot3". Tabs and cost cells use the index unchanged.
        const std::string path = "Slots/Slot" + std::to_string(i + 1);
        StrengthenSlotParts& slot = slots[i];
        slot.toggle = &DeclareWidget<host::Toggle>(path);
        slot.toggle->group = slotGroup;
        slotGroup->Register(*slot.toggle);
        slot.background = &DeclareWidget<host::Image>(path + "/Image_BG (1)");
        slot.cell = &DeclareWidget<host::Image>(path + "/ItemCellView");
        slot.name = &DeclareWidget<host::Text>(path + "/Text_Name");
        slot.level = &DeclareWidget<host::Text>(path + "/Text_Level");
        slot.redPoint = &DeclareWidget<host::Image>(path + "/RedPoint");
        slot.effect = &DeclareWidget<host::Image>(path + "/Effect");
        // Both markers start hidden, so a slot shows neither until other code turns it on.
        slot.redPoint->GetGameObject().SetActive(false);
        slot.effect->GetGameObject().SetActive(false);
    }
    for (std::size_t i = 0; i < kCostCells; ++i) {
        const std::string path = "Panel_Right_StrengthenView/List_CostItem/Cost" + std::to_string(i);
        StrengthenCostCell& cell = costs[i];
        cell.root = &DeclareWidget<host::Button>(path);
        cell.cost = &DeclareWidget<host::Text>(path + "/Text_Cost");
        cell.add = &DeclareWidget<host::Image>(path + "/Image_Add");
    }
    tabRedPoint->GetGameObject().SetActive(false);
    // The row templates' parts, hidden: rows are copies of them.
    host::GameObject& awakeRow = Awake_Template_Item->GetGameObject();
    DeclareWidget<host::Image>(
        "Panel_Right_StrengthenView/Panel_Awake_StrengthenView/Template_Item/Image_BG");
    // The returned references are dropped because no member keeps these parts. The std::string
    // conversion is needed, since two C strings cannot be joined with +.
    for (const char* child : {"Text_Lv", "Text_Attr_Name", "Text_Attr_Num"})
        DeclareWidget<host::Text>("Panel_Right_StrengthenView/Panel_Awake_StrengthenView/Template_Item/" +
                                  std::string(child));
    for (const char* child : {"Image_Attr_Type", "Image_Attr_Type (1)"})
        DeclareWidget<host::Image>("Panel_Right_StrengthenView/Panel_Awake_StrengthenView/Template_Item/" +
                                   std::string(child));
    for (const char* child : {"Text_Title_Des (1)", "Text_Title_Des (2)", "Text_Title_Des (3)"})
        DeclareWidget<host::Text>("Panel_Right_StrengthenView/Panel_Detail_StrengthenView/Template_Attr/" +
                                  std::string(child));
    // Hidden only after their children have been declared; a row copied from a template has to be
    // activated itself if the copy keeps this state.
    awakeRow.SetActive(false);
    Detail_Template_Attr->GetGameObject().SetActive(false);
}
