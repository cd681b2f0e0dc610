/*
 * Holds the widget pointers of the refine panel and of the cells it shows, with tables that tie
 * fixed paths to fields. BindParts adds what the view's table does not list: the strip, the wheel
 * and the help texts, whose paths are built from numbers. Pointers start as null, so the view
 * needs BindParts, and a cell needs Bind, before its widgets are used. The vectors of left and
 * sacrifice cells start empty and are not filled by the binding.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;

// A cell of the refine level strip or of the wheel: the level it shows, its highlight and title.
class RefineLevelInfo : public DeclaredCell<RefineLevelInfo> {
public:
    // Plain data with no entry in Widgets(), so the code that fills the cell has to set it.
    std::int32_t level = 0;
    host::Image* image = nullptr;
    host::Text* text = nullptr;

    // A pointer gets its widget through its entry here; the path is relative to the cell, so the
    // same table serves the strip and the wheel.
    static auto Widgets() {
        return std::array{
            Widget<&RefineLevelInfo::image>("Image"),
            Widget<&RefineLevelInfo::text>("Text"),
        };
    }
};

// A cell of the refine list: its toggle, the item, name, level and red point.
class RefineLeftCell : public DeclaredCell<RefineLeftCell> {
public:
    host::Toggle* toggle = nullptr;
    // This is the object that carries the item cell; RefineView::CellOn gives the ItemCellView
    // component on it.
    host::Image* itemCell = nullptr;
    host::Text* Text_Name = nullptr;
    host::Text* Text_Level = nullptr;
    host::Image* RedPoint = nullptr;
    // Not a widget, so binding leaves it to the code that makes the cell; 0 is just the starting
    // value and does not mark an unset cell.
    std::int32_t index = 0;

    static auto Widgets() {
        return std::array{
            Widget<&RefineLeftCell::toggle>(""),
            Widget<&RefineLeftCell::itemCell>("ItemCellView"),
            Widget<&RefineLeftCell::Text_Name>("Text_Name"),
            Widget<&RefineLeftCell::Text_Level>("Text_Level"),
            Widget<&RefineLeftCell::RedPoint>("RedPoint"),
        };
    }
};

// A cell of the sacrifice list: the item, its name and power, the tick and the choose button.
class RefineCostCell : public DeclaredCell<RefineCostCell> {
public:
    host::Image* itemCell = nullptr;
    // Lies below the item cell in the hierarchy, so it disappears with that object, while Check is
    // a separate child of the row.
    host::Image* select = nullptr;
    host::Text* Text_Name = nullptr;
    host::Text* FightNum = nullptr;
    host::Image* Check = nullptr;
    host::Button* Button_Selected = nullptr;
    // Set by the code that makes the cell, as for the left list.
    std::int32_t index = 0;

    static auto Widgets() {
        return std::array{
            Widget<&RefineCostCell::itemCell>("ItemCellView"),
            Widget<&RefineCostCell::select>("ItemCellView/Select"),
            Widget<&RefineCostCell::Text_Name>("Text_Name"),
            Widget<&RefineCostCell::FightNum>("FightNum"),
            Widget<&RefineCostCell::Check>("Check"),
            Widget<&RefineCostCell::Button_Selected>("Button_Selected"),
        };
    }
};

// The refine panel of the workshop: the worn or bag equipment of level 60 and quality 3 or more
// on the left; the chosen item, its level, raise and rules, the sacrifice, the protection item
// and the price on the right; the help, the sacrifice list and the level strip with its wheel.
class RefineView : public DeclaredView<RefineView> {
public:
    static constexpr const char* kAssetName = "RefineView";
    // Sizes levelList and, through it, the lookup in BindParts, so the panel must hold exactly the
    // objects Level1 to Level5 or more.
    static constexpr std::size_t kStrip = 5;
    // Sizes teXiaoList in the same way, for Level1 to Level8; raising it needs matching objects in
    // the panel.
    static constexpr std::size_t kWheel = 8;

    // BindParts puts Toggle_Equip and Toggle_Back in this group and registers them with it.
    host::ToggleGroup* Tabs = nullptr;
    host::Toggle* Toggle_Equip = nullptr;
    host::Toggle* Toggle_Back = nullptr;
    host::Image* Image_equipRedPoint = nullptr;
    // Both the toggle group of the left list and the object under which its template lies.
    host::ToggleGroup* Grid_Left = nullptr;
    // BindParts makes the template inactive, so a copy of it has to be activated before it can be
    // seen.
    host::Toggle* Template_LeftItem = nullptr;
    // Holds pointers only; the cells are components of scene objects, so clearing the vector does
    // not remove them from the panel.
    std::vector<RefineLeftCell*> List_LeftItem;
    host::Text* Text_Des_Left = nullptr;

    host::Image* Item_Target = nullptr;
    host::Text* Text_SelectedItemName = nullptr;
    host::Text* Text_Power = nullptr;
    host::Text* Text_RefineLv = nullptr;
    host::Text* Text_UpAttr = nullptr;
    host::Text* Text_rule_1 = nullptr;
    host::Text* Text_rule_2 = nullptr;
    // Btn_Add_1 is a child of this object and is hidden along with it.
    host::Image* Item_Cost = nullptr;
    host::Button* Btn_Add_1 = nullptr;
    host::Text* Text_CostNum = nullptr;
    host::Image* Image_Money = nullptr;
    // Btn_Add_2, Image_ItemMask and Text_Upgrude_Num are children of this object and are hidden
    // along with it.
    host::Image* Item_Upgrade = nullptr;
    host::Button* Btn_Add_2 = nullptr;
    host::Image* Image_ItemMask = nullptr;
    host::Text* Text_Upgrude_Num = nullptr;
    host::Button* Button_Upgrade = nullptr;
    host::Image* Image_Upgrade = nullptr;
    host::Button* Btn_OneKey = nullptr;
    host::Image* Img_OneKey = nullptr;
    host::Text* Text_OneKey = nullptr;
    host::Button* Btn_Refine = nullptr;
    host::Image* Img_Refine = nullptr;
    host::Text* Text_Refine = nullptr;
    host::Button* Btn_Tips = nullptr;

    host::Image* Panel_Tips = nullptr;
    // Filled in order by BindParts: element 0 is "Text1", and the length is the count the caller
    // passed.
    std::vector<host::Text*> List_Text_Tips;
    host::Button* Btn_Mask_Tips = nullptr;

    host::Image* Panel_List_Item_Cost = nullptr;
    host::Image* Grid_List_Item_Cost = nullptr;
    // Made inactive by BindParts, like the left list's template.
    host::Image* Template_Panel_List_Item_Cost = nullptr;
    std::vector<RefineCostCell*> List_Item_Cost;
    host::Button* Btn_Close = nullptr;

    host::Image* gb_levelListPanel = nullptr;
    // The entries are null until BindParts has run; index i holds the object named "Level" and i +
    // 1.
    std::array<RefineLevelInfo*, kStrip> levelList{};
    host::Image* gb_teXiaoPanel = nullptr;
    std::array<RefineLevelInfo*, kWheel> teXiaoList{};
    host::Image* gb_turnTeXiao = nullptr;
    host::Image* gb_turnTeXiao1 = nullptr;
    // Lies outside gb_content, and BindParts makes sure it has a Canvas component of its own.
    host::Image* canvas_texiao = nullptr;
    // Parent of the strip, the wheel and the two gb_turnTeXiao images, so hiding it hides them
    // together.
    host::Image* gb_content = nullptr;

    static auto Widgets() {
        using V = RefineView;
        // A new widget with a fixed path needs both a field and an entry here; a field without an
        // entry stays null. Renaming an object in the panel means changing its path here, and for
        // a parent also the paths of its children.
        return std::array{
            Widget<&V::Tabs>("Tabs"),
            Widget<&V::Toggle_Equip>("Tabs/Toggle_Equip"),
            Widget<&V::Toggle_Back>("Tabs/Toggle_Back"),
            Widget<&V::Image_equipRedPoint>("Tabs/Toggle_Equip/Image_equipRedPoint"),
            Widget<&V::Grid_Left>("sr/Grid_Left"),
            Widget<&V::Template_LeftItem>("sr/Grid_Left/Template_LeftItem"),
            Widget<&V::Text_Des_Left>("Text_Des_Left"),
            Widget<&V::Item_Target>("Right/Item_Target"),
            Widget<&V::Text_SelectedItemName>("Right/Text_SelectedItemName"),
            Widget<&V::Text_Power>("Right/Text_Power"),
            Widget<&V::Text_RefineLv>("Right/Text_RefineLv"),
            Widget<&V::Text_UpAttr>("Right/Text_UpAttr"),
            Widget<&V::Text_rule_1>("Right/Text_rule_1"),
            Widget<&V::Text_rule_2>("Right/Text_rule_2"),
            Widget<&V::Item_Cost>("Right/Item_Cost"),
            Widget<&V::Btn_Add_1>("Right/Item_Cost/Btn_Add_1"),
            Widget<&V::Text_CostNum>("Right/Text_CostNum"),
            Widget<&V::Image_Money>("Right/Text_CostNum/Image_Money"),
            Widget<&V::Item_Upgrade>("Right/Item_Upgrade"),
            Widget<&V::Btn_Add_2>("Right/Item_Upgrade/Btn_Add_2"),
            Widget<&V::Image_ItemMask>("Right/Item_Upgrade/Image_ItemMask"),
            Widget<&V::Text_Upgrude_Num>("Right/Item_Upgrade/Text_Upgrude_Num"),
            Widget<&V::Button_Upgrade>("Right/Button_Upgrade"),
            Widget<&V::Image_Upgrade>("Right/Button_Upgrade/Image_Upgrade"),
            Widget<&V::Btn_OneKey>("Right/Btn_OneKey"),
            Widget<&V::Img_OneKey>("Right/Btn_OneKey/Image"),
            Widget<&V::Text_OneKey>("Right/Btn_OneKey/Text"),
            Widget<&V::Btn_Refine>("Right/Btn_Refine"),
            Widget<&V::Img_Refine>("Right/Btn_Refine/Image"),
            Widget<&V::Text_Refine>("Right/Btn_Refine/Text"),
            Widget<&V::Btn_Tips>("Right/Btn_Tips"),
            Widget<&V::Panel_Tips>("Panel_Tips"),
            Widget<&V::Btn_Mask_Tips>("Panel_Tips/Btn_Mask_Tips"),
            Widget<&V::Panel_List_Item_Cost>("Panel_List_Item_Cost"),
            Widget<&V::Grid_List_Item_Cost>("Panel_List_Item_Cost/Grid_List_Item_Cost"),
            Widget<&V::Template_Panel_List_Item_Cost>(
                "Panel_List_Item_Cost/Grid_List_Item_Cost/Template_Panel_List_Item_Cost"),
            Widget<&V::Btn_Close>("Panel_List_Item_Cost/Btn_Close"),
            Widget<&V::gb_levelListPanel>("gb_content/gb_levelListPanel"),
            Widget<&V::gb_teXiaoPanel>("gb_content/gb_teXiaoPanel"),
            Widget<&V::gb_turnTeXiao>("gb_content/gb_turnTeXiao"),
            Widget<&V::gb_turnTeXiao1>("gb_content/gb_turnTeXiao1"),
            Widget<&V::canvas_texiao>("canvas_texiao"),
            Widget<&V::gb_content>("gb_content"),
        };
    }

    // Binds the strip, the wheel and the help texts (one per refine level); once.
    void BindParts(std::size_t helpTexts);
    // Adds the component when the object has none, so the reference can be used at once and a
    // later call finds the same component.
    static ItemCellView& CellOn(host::Image& object);

private:
    // Set on the first BindParts call and not reset, which keeps List_Text_Tips from growing on
    // later calls.
    bool partsBound_ = false;
};
