#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// One stage toggle of the left list, with its lock and red point.
struct AdvancedStageToggle {
    host::Toggle* toggle = nullptr;
    host::Image* lock = nullptr;
    host::Image* redPoint = nullptr;
};

// One equipment cell of the activation panel: the worn item's cell and its tick, the slot's
// background and the level text.
struct AdvancedEquipCell {
    host::Image* cell = nullptr;
    host::Image* tick = nullptr;
    host::Image* background = nullptr;
    host::Text* level = nullptr;
};

// One attribute row: its name and value.
struct AdvancedAttrRow {
    host::Text* name = nullptr;
    host::Text* num = nullptr;
};

// The advancement panel, the role window's third tab: the stage list on the left, the selected
// stage on the right (its activation panel while locked, its attributes once activated), the
// material, the main and save buttons, the save confirmation and the effect holders.
class AdvancedView : public DeclaredView<AdvancedView> {
public:
    static constexpr const char* kAssetName = "AdvancedView";
    static constexpr std::size_t kStages = 3;
    static constexpr std::size_t kSlots = 8;
    static constexpr std::size_t kAttrRows = 4;
    static constexpr std::size_t kEffects = 2;

    host::ToggleGroup* Left_ToggleGroup = nullptr;
    std::vector<AdvancedStageToggle> List_Toggle;
    host::Text* Text_Step01 = nullptr;
    host::Text* Text_Step02 = nullptr;
    host::Image* Image_Lock = nullptr;
    host::Image* Panel_Activation = nullptr;
    host::Image* Panel_Attr = nullptr;
    host::Button* mItem = nullptr;
    host::Text* Text_Item_Name = nullptr;
    host::Text* Text_Item_Num = nullptr;
    host::Image* Image_Add = nullptr;
    host::Button* Btn_main = nullptr;
    host::Text* Text_Btn_Main = nullptr;
    host::Button* Btn_Save = nullptr;
    host::Image* Panel_Config = nullptr;
    host::Button* Btn_Confirm = nullptr;
    host::Button* Btn_Cancel = nullptr;
    host::Button* Btn_Close = nullptr;
    host::Button* Btn_Mask = nullptr;
    std::array<host::Image*, kEffects> List_Effect_GO{};
    // The activation panel.
    host::Text* Text_Des = nullptr;
    std::array<AdvancedEquipCell, kSlots> List_Item{};
    // The attribute panel.
    host::Text* Text_Old_Des = nullptr;
    host::Text* Text_New_Des = nullptr;
    host::Text* Text_Count = nullptr;
    std::array<AdvancedAttrRow, kAttrRows> List_Old_GO{};
    std::array<AdvancedAttrRow, kAttrRows> List_New_GO{};
    host::Image* GO_NoNew = nullptr;
    host::Image* GO_New = nullptr;

    static auto Widgets() {
        using V = AdvancedView;
        return std::array{
            Widget<&V::Left_ToggleGroup>("Left_ToggleGroup"),
            Widget<&V::Text_Step01>("Text_Step01"),
            Widget<&V::Text_Step02>("Text_Step02"),
            Widget<&V::Image_Lock>("Image_Lock"),
            Widget<&V::Panel_Activation>("Panel_Activation_Advanced"),
            Widget<&V::Panel_Attr>("Panel_Attr_Advanced"),
            Widget<&V::mItem>("mItem"),
            Widget<&V::Text_Item_Name>("mItem/Text_Item_Name"),
            Widget<&V::Text_Item_Num>("mItem/Text_Item_Num"),
            Widget<&V::Image_Add>("mItem/Image_Add"),
            Widget<&V::Btn_main>("Btn_main"),
            Widget<&V::Text_Btn_Main>("Btn_main/Text_Btn_Main"),
            Widget<&V::Btn_Save>("Btn_Save"),
            Widget<&V::Panel_Config>("Panel_Config"),
            Widget<&V::Btn_Confirm>("Panel_Config/Btn_Confirm"),
            Widget<&V::Btn_Cancel>("Panel_Config/Btn_Cancel"),
            Widget<&V::Btn_Close>("Panel_Config/Btn_Close"),
            Widget<&V::Btn_Mask>("Panel_Config/Btn_Mask"),
            Widget<&V::Text_Des>("Panel_Activation_Advanced/Text_Des"),
            Widget<&V::Text_Old_Des>("Panel_Attr_Advanced/Text_Old_Des"),
            Widget<&V::Text_New_Des>("Panel_Attr_Advanced/Text_New_Des"),
            Widget<&V::Text_Count>("Panel_Attr_Advanced/Text_Count"),
            Widget<&V::GO_NoNew>("Panel_Attr_Advanced/GO_NoNew"),
            Widget<&V::GO_New>("Panel_Attr_Advanced/GO_New"),
        };
    }

    // Binds the stage toggles into their group, the equipment cells, the attribute rows and the
    // effect holders (after the declared widgets); once. One toggle per stage of the table.
    void BindParts(std::size_t stages);

private:
    bool partsBound_ = false;
};
