#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// One of the eight slot toggles: its background, the name and level texts, the red point and the
// effect holder, and the object the worn item's cell hangs under.
struct StrengthenSlotParts {
    host::Toggle* toggle = nullptr;
    host::Image* background = nullptr;
    host::Image* cell = nullptr;
    host::Text* name = nullptr;
    host::Text* level = nullptr;
    host::Image* redPoint = nullptr;
    host::Image* effect = nullptr;
};

// One material cell of the right panel: the item cell itself, the have / need text and the plus
// mark.
struct StrengthenCostCell {
    host::Button* root = nullptr;
    host::Text* cost = nullptr;
    host::Image* add = nullptr;
};

// The strengthening panel, the role window's fourth tab: two tabs, the eight slot toggles, the
// tab red point, the strengthening effect's holder and the right panel (current and next level,
// attributes, power, next awakening, the materials, the strengthen and one-key buttons, the help
// and the auto-buy switch).
class StrengthenView : public DeclaredView<StrengthenView> {
public:
    static constexpr const char* kAssetName = "StrengthenView";
    static constexpr std::size_t kSlots = 8;
    static constexpr std::size_t kCostCells = 4;

    std::array<host::Toggle*, 2> tabs{};
    host::ToggleGroup* tabGroup = nullptr;
    host::ToggleGroup* slotGroup = nullptr;
    std::array<StrengthenSlotParts, kSlots> slots{};
    host::Image* tabRedPoint = nullptr;
    host::Image* effectHolder = nullptr;

    host::Text* Text_Step = nullptr;
    host::Text* Text_Lv = nullptr;
    host::Slider* Slider_Lv = nullptr;
    host::Image* Grid_NoMax = nullptr;
    host::Text* Text_CurLv = nullptr;
    host::Text* Text_NextLv = nullptr;
    host::Text* Text_CurAttr01 = nullptr;
    host::Text* Text_CurAttr02 = nullptr;
    host::Text* Text_NextAttr01 = nullptr;
    host::Text* Text_NextAttr02 = nullptr;
    host::Text* Text_Slider_Step = nullptr;
    host::Text* Text_AwakeDes = nullptr;
    host::Image* Grid_Max = nullptr;
    host::Text* Text_Step01_Max = nullptr;
    host::Text* Text_Attr01_Max = nullptr;
    host::Text* Text_Attr02_Max = nullptr;
    std::array<StrengthenCostCell, kCostCells> costs{};
    host::Button* Btn_Main = nullptr;
    host::Button* btn_Upgrade1key = nullptr;
    host::Button* Btn_Detail = nullptr;
    host::Button* Btn_Awake = nullptr;
    host::Button* Btn_Tips = nullptr;
    host::Button* Btn_Tips_Close = nullptr;
    host::Image* GO_Tips = nullptr;
    host::Toggle* m_AutoToggle = nullptr;
    host::Image* Panel_Awake = nullptr;
    host::Image* Panel_Detail = nullptr;
    // The awakening list: its close and mask buttons, the row template, the rows' parent, the list.
    host::Button* Awake_Btn_Close = nullptr;
    host::Button* Awake_Btn_Mask = nullptr;
    host::Image* Awake_Template_Item = nullptr;
    host::Image* Awake_Tran_Grid = nullptr;
    host::ScrollRect* Awake_sr = nullptr;
    // The attribute detail: the row template, the rows' parent, the background and the mask.
    host::Image* Detail_Template_Attr = nullptr;
    host::Image* Detail_Tran_Grid = nullptr;
    host::Image* Detail_Rect_BG = nullptr;
    host::Button* Detail_Btn_Mask = nullptr;

    static auto Widgets() {
        using V = StrengthenView;
        return std::array{
            Widget<&V::tabGroup>("Tabs"),
            Widget<&V::slotGroup>("Slots"),
            Widget<&V::tabRedPoint>("Equip/RedPoint"),
            Widget<&V::effectHolder>("Effect_Strengthen"),
            Widget<&V::Text_Step>("Panel_Right_StrengthenView/Text_Step"),
            Widget<&V::Text_Lv>("Panel_Right_StrengthenView/Text_Lv"),
            Widget<&V::Slider_Lv>("Panel_Right_StrengthenView/Slider_Lv"),
            Widget<&V::Grid_NoMax>("Panel_Right_StrengthenView/Grid_NoMax"),
            Widget<&V::Text_CurLv>("Panel_Right_StrengthenView/Grid_NoMax/Text_CurLv"),
            Widget<&V::Text_NextLv>("Panel_Right_StrengthenView/Grid_NoMax/Text_NextLv"),
            Widget<&V::Text_CurAttr01>("Panel_Right_StrengthenView/Grid_NoMax/Text_CurAttr01"),
            Widget<&V::Text_CurAttr02>("Panel_Right_StrengthenView/Grid_NoMax/Text_CurAttr02"),
            Widget<&V::Text_NextAttr01>("Panel_Right_StrengthenView/Grid_NoMax/Text_NextAttr01"),
            Widget<&V::Text_NextAttr02>("Panel_Right_StrengthenView/Grid_NoMax/Text_NextAttr02"),
            Widget<&V::Text_Slider_Step>("Panel_Right_StrengthenView/Grid_NoMax/Text_Slider_Step"),
            Widget<&V::Text_AwakeDes>("Panel_Right_StrengthenView/Grid_NoMax/Text_AwakeDes"),
            Widget<&V::Grid_Max>("Panel_Right_StrengthenView/Grid_Max"),
            Widget<&V::Text_Step01_Max>("Panel_Right_StrengthenView/Grid_Max/Text_Step01_Max"),
            Widget<&V::Text_Attr01_Max>("Panel_Right_StrengthenView/Grid_Max/Text_Attr01_Max"),
            Widget<&V::Text_Attr02_Max>("Panel_Right_StrengthenView/Grid_Max/Text_Attr02_Max"),
            Widget<&V::Btn_Main>("Panel_Right_StrengthenView/Btn_Main"),
            Widget<&V::btn_Upgrade1key>("Panel_Right_StrengthenView/btn_Upgrade1key"),
            Widget<&V::Btn_Detail>("Panel_Right_StrengthenView/Btn_Detail"),
            Widget<&V::Btn_Awake>("Panel_Right_StrengthenView/Btn_Awake"),
            Widget<&V::Btn_Tips>("Panel_Right_StrengthenView/Btn_Tips"),
            Widget<&V::Btn_Tips_Close>("Panel_Right_StrengthenView/GO_Tips/Btn_Tips_Close"),
            Widget<&V::GO_Tips>("Panel_Right_StrengthenView/GO_Tips"),
            Widget<&V::m_AutoToggle>("Panel_Right_StrengthenView/m_AutoToggle"),
            Widget<&V::Panel_Awake>("Panel_Right_StrengthenView/Panel_Awake_StrengthenView"),
            Widget<&V::Panel_Detail>("Panel_Right_StrengthenView/Panel_Detail_StrengthenView"),
            Widget<&V::Awake_Btn_Close>("Panel_Right_StrengthenView/Panel_Awake_StrengthenView/Btn_Close"),
            Widget<&V::Awake_Btn_Mask>("Panel_Right_StrengthenView/Panel_Awake_StrengthenView/Btn_Mask"),
            Widget<&V::Awake_Template_Item>(
                "Panel_Right_StrengthenView/Panel_Awake_StrengthenView/Template_Item"),
            Widget<&V::Awake_Tran_Grid>("Panel_Right_StrengthenView/Panel_Awake_StrengthenView/Tran_Grid"),
            Widget<&V::Awake_sr>("Panel_Right_StrengthenView/Panel_Awake_StrengthenView/sr"),
            Widget<&V::Detail_Template_Attr>(
                "Panel_Right_StrengthenView/Panel_Detail_StrengthenView/Template_Attr"),
            Widget<&V::Detail_Tran_Grid>("Panel_Right_StrengthenView/Panel_Detail_StrengthenView/Tran_Grid"),
            Widget<&V::Detail_Rect_BG>("Panel_Right_StrengthenView/Panel_Detail_StrengthenView/Rect_BG"),
            Widget<&V::Detail_Btn_Mask>("Panel_Right_StrengthenView/Panel_Detail_StrengthenView/Btn_Mask"),
        };
    }

    // Binds the tab and slot toggles into their groups and the material cells (after the declared
    // widgets), and hides every red point; once.
    void BindParts();

private:
    bool partsBound_ = false;
};
