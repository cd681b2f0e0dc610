/*
 * Names the score shop window's widgets by path and holds the copies made from its two templates.
 * The mediator calls DeclareWidgets before it touches a pointer here, then fills List_Left_Item
 * with one toggle per tab and List_Right_Item with one cell per goods row. The pointers into
 * Item_Right and Toggle_Left address the templates themselves; the parts of a copy are looked up
 * by the kCell names and kTabName instead.
 */
#pragma once

#include <array>
#include <vector>

#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The score shops' window: a tab per shop on the left, the goods of the shown tab on the right,
// and the selected row's details, price and quantity controls below. The two templates (a tab and
// a goods cell) are copied under their lists and stay hidden themselves.
class ShopView : public DeclaredView<ShopView> {
public:
    // Also the key under which the mediator registers the view, hides it and opens or closes its
    // navigation entry.
    static constexpr const char* kAssetName = "ShopView";
    static constexpr const char* kPath = "UI/ShopView/ShopView";
    // The parts of a goods cell below it.
    static constexpr const char* kCellName = "Text_Name";
    static constexpr const char* kCellNum = "Text_Num";
    static constexpr const char* kCellPrice = "Text_Price";
    static constexpr const char* kCellItem = "ItemCellView";
    static constexpr const char* kCellCost = "Image_CostType";
    // Looked up in each tab copy. It equals the last step of the Toggle_Left_Name path below, so
    // renaming the child means changing both.
    static constexpr const char* kTabName = "Text_Shop_Name";

    host::Text* Text_Title = nullptr;
    host::ToggleGroup* ToggleGroup_Left = nullptr;
    // Parent of the tab copies; the template Toggle_Left sits under it too.
    host::CanvasGroup* Grid_Left = nullptr;
    host::Toggle* Toggle_Left = nullptr;
    host::Text* Toggle_Left_Name = nullptr;
    host::ToggleGroup* ToggleGroup_Right = nullptr;
    host::ScrollRect* Scroll_Right = nullptr;
    // Parent of the goods cells, as Grid_Left is for the tabs.
    host::CanvasGroup* GO_Right_Content = nullptr;
    host::Toggle* Item_Right = nullptr;
    host::Text* Item_Right_Name = nullptr;
    host::Text* Item_Right_Num = nullptr;
    host::Text* Item_Right_Price = nullptr;
    host::Image* Item_Right_Cell = nullptr;
    host::Image* Item_Right_Cost = nullptr;
    host::Text* Text_Title_Name = nullptr;
    host::Text* Text_Des = nullptr;
    host::Text* Text_OwenNum = nullptr;
    host::Text* Text_CostNum = nullptr;
    host::InputField* Input_BuyNum = nullptr;
    host::Text* Text_BuyCondition = nullptr;
    // Icon of the shown tab's currency, hidden while a clan contribution row is selected. The
    // other two take the icon of the selected row's currency.
    host::Image* Image_CostType01 = nullptr;
    host::Image* Image_CostType02 = nullptr;
    host::Image* Image_CostType03 = nullptr;
    host::Button* Btn_Decrease = nullptr;
    host::Button* Btn_Plus = nullptr;
    host::Button* Btn_PlusMax = nullptr;
    host::Button* Btn_Buy = nullptr;
    // The picture on the same object as Btn_Buy, bound apart so that it can be swapped without
    // touching the button.
    host::Image* Btn_Buy_Image = nullptr;
    host::Button* Btn_Close = nullptr;
    host::Button* Btn_Sprite = nullptr;
    // Handed to the small keyboard's show notification when the quantity field is selected.
    host::CanvasGroup* Tran_SmallKey = nullptr;

    // The tab toggles and the goods cells made from the templates, in list order.
    std::vector<host::Handle<host::Toggle>> List_Left_Item;
    // Grows to the longest tab shown so far. A shorter tab reuses the first cells and leaves the
    // rest hidden, so the size is not the number of goods on show.
    std::vector<host::Handle<host::Toggle>> List_Right_Item;

    // A path starts at the window's root and must follow the prefab's nesting; a part that moves
    // there needs its path changed here.
    static auto Widgets() {
        using V = ShopView;
        return std::array{
            Widget<&V::Text_Title>("Text_Title"),
            Widget<&V::ToggleGroup_Left>("ToggleGroup_Left"),
            Widget<&V::Grid_Left>("ToggleGroup_Left/Grid_Left"),
            Widget<&V::Toggle_Left>("ToggleGroup_Left/Grid_Left/Toggle_Left"),
            Widget<&V::Toggle_Left_Name>("ToggleGroup_Left/Grid_Left/Toggle_Left/Text_Shop_Name"),
            Widget<&V::ToggleGroup_Right>("ToggleGroup_Right"),
            Widget<&V::Scroll_Right>("ToggleGroup_Right/Scroll View"),
            Widget<&V::GO_Right_Content>("ToggleGroup_Right/Scroll View/Viewport/Content"),
            Widget<&V::Item_Right>("ToggleGroup_Right/Scroll View/Viewport/Content/Item_Right"),
            Widget<&V::Item_Right_Name>(
                "ToggleGroup_Right/Scroll View/Viewport/Content/Item_Right/Text_Name"),
            Widget<&V::Item_Right_Num>("ToggleGroup_Right/Scroll View/Viewport/Content/Item_Right/Text_Num"),
            Widget<&V::Item_Right_Price>(
                "ToggleGroup_Right/Scroll View/Viewport/Content/Item_Right/Text_Price"),
            Widget<&V::Item_Right_Cell>(
                "ToggleGroup_Right/Scroll View/Viewport/Content/Item_Right/ItemCellView"),
            Widget<&V::Item_Right_Cost>(
                "ToggleGroup_Right/Scroll View/Viewport/Content/Item_Right/Image_CostType"),
            Widget<&V::Text_Title_Name>("Detail/Text_Title_Name"),
            Widget<&V::Text_Des>("Detail/Text_Des"),
            Widget<&V::Text_OwenNum>("Detail/Text_OwenNum"),
            Widget<&V::Text_CostNum>("Detail/Text_CostNum"),
            Widget<&V::Input_BuyNum>("Detail/Input_BuyNum"),
            Widget<&V::Text_BuyCondition>("Detail/Text_BuyCondition"),
            Widget<&V::Image_CostType01>("Detail/Image_CostType01"),
            Widget<&V::Image_CostType02>("Detail/Image_CostType02"),
            Widget<&V::Image_CostType03>("Detail/Image_CostType03"),
            Widget<&V::Btn_Decrease>("Detail/Btn_Decrease"),
            Widget<&V::Btn_Plus>("Detail/Btn_Plus"),
            Widget<&V::Btn_PlusMax>("Detail/Btn_PlusMax"),
            Widget<&V::Btn_Buy>("Detail/Btn_Buy"),
            Widget<&V::Btn_Buy_Image>("Detail/Btn_Buy"),
            Widget<&V::Btn_Close>("Btn_Close"),
            Widget<&V::Btn_Sprite>("Btn_Sprite"),
            Widget<&V::Tran_SmallKey>("Detail/Tran_SmallKey"),
        };
    }
};
