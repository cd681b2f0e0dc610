#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class ItemCellView;

// One cell of the washing panel's item list, made from the list's template: its toggle, the
// item, its name and level.
class WashEquipCell : public DeclaredCell<WashEquipCell> {
public:
    host::Toggle* toggle = nullptr;
    host::Image* itemCell = nullptr;
    host::Text* Text_Name = nullptr;
    host::Text* Text_Level = nullptr;
    std::int32_t index = 0;

    static auto Widgets() {
        return std::array{
            Widget<&WashEquipCell::toggle>(""),
            Widget<&WashEquipCell::itemCell>("ItemCellView"),
            Widget<&WashEquipCell::Text_Name>("Text_Name"),
            Widget<&WashEquipCell::Text_Level>("Text_Level"),
        };
    }
};

// A material cell of the price area: the item, its held/needed count and the "+" mark.
struct WashCostCell {
    host::Image* cell = nullptr;
    host::Text* Text_Cost = nullptr;
    host::Image* Image_Add = nullptr;
};

// One attribute row of a column: name, value, bar and arrow.
struct WashAttrRow {
    host::Image* row = nullptr;
    host::Text* Text_Name = nullptr;
    host::Text* Text_Num = nullptr;
    host::Slider* Slider = nullptr;
    host::Image* Image = nullptr;
};

// The washing and recasting panel of the workshop: the worn or bag equipment on the left, the
// chosen item with its price on the right, its current lines beside the rolled ones, the main,
// save and help buttons and the effect anchors.
class WashEquipView : public DeclaredView<WashEquipView> {
public:
    static constexpr const char* kAssetName = "WashEquipView";
    static constexpr std::size_t kCostCells = 3;
    static constexpr std::size_t kRows = 5;
    static constexpr std::size_t kEffects = 2;

    host::ToggleGroup* List_TabMenu = nullptr;
    std::array<host::Toggle*, 2> Tabs{};
    host::ToggleGroup* Grid_Content = nullptr;
    host::Toggle* Template_Equip = nullptr;
    std::vector<WashEquipCell*> List_GO_Equip;
    host::Image* GO_Des = nullptr;
    host::ScrollRect* sr = nullptr;
    host::Image* Panel_Right = nullptr;
    host::Image* Item_Show = nullptr;
    host::Text* Text_CostNum = nullptr;
    std::array<WashCostCell, kCostCells> List_Cost{};
    host::Button* Btn_Main = nullptr;
    host::Image* Img_Main = nullptr;
    host::Text* Text_Main = nullptr;
    host::Button* Btn_Save = nullptr;
    host::Button* Btn_Tips = nullptr;
    host::Image* GO_Tips = nullptr;
    host::Text* Text_Tips = nullptr;
    host::Button* Btn_Close_Tips = nullptr;
    host::Image* Panel_Attr = nullptr;
    host::Text* Text_New_Des = nullptr;
    host::Image* GO_New = nullptr;
    host::Image* GO_NoNew = nullptr;
    host::Text* Text_NoNew = nullptr;
    host::Image* Grid_Old = nullptr;
    host::Image* Grid_New = nullptr;
    std::array<WashAttrRow, kRows> List_Old_GO{};
    std::array<WashAttrRow, kRows> List_New_GO{};
    std::array<host::Image*, kEffects> List_Effect_Wash{};
    std::array<host::Image*, kEffects> List_Effect_Remake{};

    static auto Widgets() {
        using V = WashEquipView;
        return std::array{
            Widget<&V::List_TabMenu>("List_TabMenu"),
            Widget<&V::Grid_Content>("sr/Grid_Content"),
            Widget<&V::Template_Equip>("sr/Grid_Content/Template_Equip"),
            Widget<&V::GO_Des>("GO_Des"),
            Widget<&V::sr>("sr"),
            Widget<&V::Panel_Right>("Panel_Right"),
            Widget<&V::Item_Show>("Panel_Right/Item_Show"),
            Widget<&V::Text_CostNum>("Panel_Right/Text_CostNum"),
            Widget<&V::Btn_Main>("Panel_Right/Btn_Main"),
            Widget<&V::Img_Main>("Panel_Right/Btn_Main/Img_Main"),
            Widget<&V::Text_Main>("Panel_Right/Btn_Main/Text"),
            Widget<&V::Btn_Save>("Panel_Right/Btn_Save"),
            Widget<&V::Btn_Tips>("Panel_Right/Btn_Tips"),
            Widget<&V::GO_Tips>("GO_Tips"),
            Widget<&V::Text_Tips>("GO_Tips/Text_Tips"),
            Widget<&V::Btn_Close_Tips>("GO_Tips/Btn_Close_Tips"),
            Widget<&V::Panel_Attr>("Panel_Right/Panel_Attr"),
            Widget<&V::Text_New_Des>("Panel_Right/Panel_Attr/Text_New_Des"),
            Widget<&V::GO_New>("Panel_Right/Panel_Attr/GO_New"),
            Widget<&V::GO_NoNew>("Panel_Right/Panel_Attr/GO_NoNew"),
            Widget<&V::Text_NoNew>("Panel_Right/Panel_Attr/GO_NoNew/Text"),
            Widget<&V::Grid_Old>("Panel_Right/Panel_Attr/List_Old_GO"),
            Widget<&V::Grid_New>("Panel_Right/Panel_Attr/GO_New/List_New_GO"),
        };
    }

    // Binds the list tabs, the material cells, the attribute rows and the effect anchors (after the
    // declared widgets); once.
    void BindParts();
    // The item cell component of an object, added when the template has none.
    static ItemCellView& CellOn(host::Image& object);

private:
    bool partsBound_ = false;
};
