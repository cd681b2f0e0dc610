/*
 * Fills the widget pointers of the three commerce panels in two passes. Awake looks the parts up
 * by path and leaves null where an object or its component is absent. Complete then goes over
 * nearly the same paths with the screen_parts helpers, which return references, so the pointers it
 * assigns are set afterwards. CommerceView::BindParts finds or adds the panels and calls Complete
 * on them, and the mediator relies on that order, since it uses many of these pointers without a
 * null check.
 */
#include "features/shops/commerce/CommercePanels.h"

#include <string_view>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/LoopScrollRect.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

namespace {

// Null covers both cases, no object at the path and an object without a T, so Awake can run on an
// incomplete layout. Inside Complete the local using-declaration hides this template, and the same
// name there means screen_parts::Part.
template <class T>
T* Part(const host::GameObject& panel, std::string_view path) {
    host::GameObject* object = panel.FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void Panel_Left_Buy_CommerceView::Awake() {
    const host::GameObject& panel = GetGameObject();
    Template_Toggle_01 = panel.FindChild("Template_Toggle_01");
    Template_Toggle_02 = panel.FindChild("Template_Toggle_02");
    Template_Toggle_Item = panel.FindChild("Template_Toggle_Item");
    Grid_01 = panel.FindChild("Grid_01");
    Grid_02 = panel.FindChild("Grid_02");
    Grid_03 = panel.FindChild("Grid_03");
    ToggleGroup_01 = Part<host::ToggleGroup>(panel, "Grid_01");
    ToggleGroup_02 = Part<host::ToggleGroup>(panel, "Grid_02");
    ToggleGroup_03 = Part<host::ToggleGroup>(panel, "Grid_03");
    ContentSize = Part<host::ContentSizeFitter>(panel, "ContentSize");
}

void Panel_Left_Sell_CommerceView::Awake() {
    LoopScroll = Part<host::LoopScrollRect>(GetGameObject(), "LoopScroll");
}

void Panel_Right_CommerceView::Awake() {
    const host::GameObject& panel = GetGameObject();
    Text_Title = Part<host::Text>(panel, "Panel_NotNull/Text_Title");
    Text_Des = Part<host::Text>(panel, "Panel_NotNull/Text_Des");
    Text_Btn_Main = Part<host::Text>(panel, "Panel_NotNull/Btn_Main/Text_Btn_Main");
    Text_MoneyDes = Part<host::Text>(panel, "Panel_NotNull/Text_MoneyDes");
    Text_Num_Limit = Part<host::Text>(panel, "Panel_NotNull/Text_Num_Limit");
    Text_Price_Pre = Part<host::Text>(panel, "Panel_NotNull/Text_Price_Pre");
    Text_Cost = Part<host::Text>(panel, "Panel_NotNull/Text_Cost");
    Image_CostType = Part<host::Image>(panel, "Panel_NotNull/Text_Cost/Image_CostType");
    InputField_Num = Part<host::InputField>(panel, "Panel_NotNull/InputField_Num");
    Btn_Decrease = Part<host::Button>(panel, "Panel_NotNull/Btn_Decrease");
    Btn_Plus = Part<host::Button>(panel, "Panel_NotNull/Btn_Plus");
    Btn_Plus_Max = Part<host::Button>(panel, "Panel_NotNull/Btn_Plus_Max");
    Btn_Main = Part<host::Button>(panel, "Panel_NotNull/Btn_Main");
    Panel_Null = panel.FindChild("Panel_Null");
    Panel_NotNull = panel.FindChild("Panel_NotNull");
    Tran_KeySmall = panel.FindChild("Panel_NotNull/Tran_KeySmall");
}

// ContentSize is not assigned here, so it keeps what Awake found and can still be null afterwards.
void Panel_Left_Buy_CommerceView::Complete() {
    using screen_parts::Object;
    using screen_parts::Part;
    host::GameObject& panel = GetGameObject();
    // The template is reached through its Toggle, so the object that BuildBuyMenu copies carries
    // one.
    Template_Toggle_01 = &Part<host::Toggle>(panel, "Template_Toggle_01").GetGameObject();
    Part<host::Text>(*Template_Toggle_01, "Text");
    // TypeToggle looks this object up by the same path and turns it when a category opens or
    // closes.
    Object(*Template_Toggle_01, "Background/Checkmark");
    Template_Toggle_02 = &Object(panel, "Template_Toggle_02");
    // A tab keeps its toggle on this child, not on its root; BuildBuyMenu looks for it there under
    // the same name.
    Part<host::Toggle>(*Template_Toggle_02, "Toggle_level");
    Part<host::Text>(*Template_Toggle_02, "Text");
    Template_Toggle_Item = &Part<host::Toggle>(panel, "Template_Toggle_Item").GetGameObject();
    // RebuildItems finds these children by name in each copy and skips a missing one, so a renamed
    // child would stay unfilled without any error.
    for (const char* text : {"Text_Name", "Text_Num", "Text_Price"})
        Part<host::Text>(*Template_Toggle_Item, text);
    Part<host::Image>(*Template_Toggle_Item, "ItemCellView");
    Part<host::Image>(*Template_Toggle_Item, "Image_CostType");
    // The groups come first because the grid pointers below are taken from the objects that hold
    // them, which keeps each group and grid on one object.
    ToggleGroup_01 = &Part<host::ToggleGroup>(panel, "Grid_01");
    ToggleGroup_02 = &Part<host::ToggleGroup>(panel, "Grid_02");
    ToggleGroup_03 = &Part<host::ToggleGroup>(panel, "Grid_03");
    Grid_01 = &ToggleGroup_01->GetGameObject();
    Grid_02 = &ToggleGroup_02->GetGameObject();
    Grid_03 = &ToggleGroup_03->GetGameObject();
}

void Panel_Left_Sell_CommerceView::Complete() {
    // A scroll rect that Awake found is kept; otherwise one is put on the LoopScroll object.
    if (!LoopScroll)
        LoopScroll =
            &screen_parts::Object(GetGameObject(), "LoopScroll").GetOrAddComponent<host::LoopScrollRect>();
}

void Panel_Right_CommerceView::Complete() {
    using screen_parts::Object;
    using screen_parts::Part;
    host::GameObject& panel = GetGameObject();
    Text_Title = &Part<host::Text>(panel, "Panel_NotNull/Text_Title");
    Text_Des = &Part<host::Text>(panel, "Panel_NotNull/Text_Des");
    Text_Btn_Main = &Part<host::Text>(panel, "Panel_NotNull/Btn_Main/Text_Btn_Main");
    Text_MoneyDes = &Part<host::Text>(panel, "Panel_NotNull/Text_MoneyDes");
    Text_Num_Limit = &Part<host::Text>(panel, "Panel_NotNull/Text_Num_Limit");
    Text_Price_Pre = &Part<host::Text>(panel, "Panel_NotNull/Text_Price_Pre");
    Text_Cost = &Part<host::Text>(panel, "Panel_NotNull/Text_Cost");
    Image_CostType = &Part<host::Image>(panel, "Panel_NotNull/Text_Cost/Image_CostType");
    InputField_Num = &Part<host::InputField>(panel, "Panel_NotNull/InputField_Num");
    Btn_Decrease = &Part<host::Button>(panel, "Panel_NotNull/Btn_Decrease");
    Btn_Plus = &Part<host::Button>(panel, "Panel_NotNull/Btn_Plus");
    Btn_Plus_Max = &Part<host::Button>(panel, "Panel_NotNull/Btn_Plus_Max");
    Btn_Main = &Part<host::Button>(panel, "Panel_NotNull/Btn_Main");
    // ShowBuyRow and ShowSellItem show one of these two and hide the other without a null check,
    // so both have to exist.
    Panel_Null = &Object(panel, "Panel_Null");
    Panel_NotNull = &Object(panel, "Panel_NotNull");
    Tran_KeySmall = &Object(panel, "Panel_NotNull/Tran_KeySmall");
}
