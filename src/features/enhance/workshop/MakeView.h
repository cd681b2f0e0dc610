#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

struct CareerPo;

// A drop-down list: the background that holds the buttons, the buttons (at least one), the rows
// they show and what a click on a row does.
template <class Row>
struct DropDownList {
    host::Image* Image_BG = nullptr;
    std::vector<host::Handle<host::Button>> List_Btn;
    std::vector<Row> rows;
    std::function<void(int)> onClickBtn;
    // How many buttons have been bound to their row so far.
    std::size_t bound = 0;
};
using Grid_Profession_MakView = DropDownList<const CareerPo*>;
using Grid_EquipLevel_MakeView = DropDownList<std::int32_t>;

// One recipe toggle of the left panel: its name and the icon of its first result.
struct RecipeToggle {
    host::Toggle* toggle = nullptr;
    host::Text* Text_Name = nullptr;
    host::Image* ItemCellView = nullptr;
};

// A material cell: the icon, the have / need text and the plus mark of a short material.
struct MaterialCell {
    host::Button* root = nullptr;
    host::Image* ItemCellView = nullptr;
    host::Text* Text_Cost = nullptr;
    host::Image* Image_Add = nullptr;
};

// The left panel: the career and level drop-downs and the eight recipe toggles.
struct Panel_Left_MakeView {
    static constexpr std::size_t kRecipes = 8;
    host::Toggle* Toggle_Profession = nullptr;
    host::Toggle* Toggle_EquipLv = nullptr;
    host::Image* Rect_Profession = nullptr;
    host::Image* Rect_EquipLv = nullptr;
    host::Text* Text_Profession = nullptr;
    host::Text* Text_EquipLv = nullptr;
    host::Image* Grid_Profession = nullptr;
    host::Image* Grid_EquipLevel = nullptr;
    std::array<RecipeToggle, kRecipes> List_Toggle_Equip{};
    host::ToggleGroup* mToggleGroup = nullptr;
    Grid_Profession_MakView professions;
    Grid_EquipLevel_MakeView levels;
};

// The preview of the possible results: a cell template, the grid the cells go to, its toggle
// group, the close button and the tip's anchor.
struct Panel_Preview_MakeView {
    host::Toggle* Template_Item = nullptr;
    host::ToggleGroup* Grid = nullptr;
    host::Button* Btn_Close = nullptr;
    host::Image* TipsRect = nullptr;
};

// The right panel: the made item, the preview, the materials, the advanced item, the costs, the
// advanced switch, the make button and the comparison offer.
struct Panel_Right_MakeView {
    static constexpr std::size_t kMaterials = 4;
    host::Image* Item_Preview = nullptr;
    host::Button* Btn_Preview = nullptr;
    std::array<MaterialCell, kMaterials> List_Item{};
    MaterialCell Item_Cost;
    host::Text* Text_Cost_Item = nullptr;
    host::Text* Text_Cost_Money = nullptr;
    host::Toggle* Toggle_Advance = nullptr;
    host::Text* Text_Btn_Make = nullptr;
    host::Button* Btn_Make = nullptr;
    host::Image* Panel_Preview = nullptr;
    host::Image* GO_Compare = nullptr;
    host::Image* Item_Compare = nullptr;
    host::Text* Text_Name_Compare = nullptr;
    host::Button* Btn_Compare = nullptr;
    host::Button* Btn_Close_Compare = nullptr;
    Panel_Preview_MakeView preview;
};

// The workshop's making panel.
class MakeView : public DeclaredView<MakeView> {
public:
    static constexpr const char* kAssetName = "MakeView";

    host::Image* Panel_Left = nullptr;
    host::Image* Panel_Right = nullptr;
    Panel_Left_MakeView left;
    Panel_Right_MakeView right;

    static auto Widgets() {
        return std::array{
            Widget<&MakeView::Panel_Left>("Panel_Left"),
            Widget<&MakeView::Panel_Right>("Panel_Right"),
        };
    }

    // Binds the panels' parts (after the declared widgets), once.
    void BindParts();

private:
    bool partsBound_ = false;
};
