/*
 * Declares the widgets of the exchange window and where each one sits in the window's asset; it
 * holds no behaviour of its own. Each widget field starts null and has one entry in Widgets(),
 * which pairs it with a path running from the window's root through its parent nodes. The four
 * mode panels are siblings under that root, while the shared controls sit beside them, outside any
 * panel. The mediator fills these widgets for the mode being shown, so a field, its path and the
 * asset's node have to change together.
 */
#pragma once

#include <array>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The exchange window: one panel per mode (buying copper or silver ingots of the player's own
// accord, and the two shortage prompts), sharing the close, exchange and the two "use" buttons and
// the small keyboard's anchor. A count text sits on the image that shows its currency's icon.
class CurrencyExchangeView : public DeclaredView<CurrencyExchangeView> {
public:
    static constexpr const char* kAssetName = "CurrencyExchangeView";
    // The last segment equals kAssetName, so renaming the asset touches both constants.
    static constexpr const char* kPath = "UI/CurrencyExchangeView/CurrencyExchangeView";

    // Shared.
    host::Button* CloseBtn = nullptr;
    // Sits at the root, so hiding a mode's panel does not hide it; the same goes for the two "use"
    // buttons below.
    host::Button* ExchangeBtn = nullptr;
    host::Text* ExchangeBtnText = nullptr;
    // Not the toggle UseGoldIngot, which belongs to mode 1 alone. UseGoldBtn and UseGold differ in
    // the same way.
    host::Button* UseGoldIngotBtn = nullptr;
    host::Text* UseGoldIngotText = nullptr;
    host::Button* UseGoldBtn = nullptr;
    host::Text* UseGoldBtnText = nullptr;
    // Bound to the node "keyBoard", so a search of the asset for the field's name finds nothing.
    host::CanvasGroup* CountKeyBoard = nullptr;

    // Mode 1: copper for silver ingots or for gold ingots.
    host::CanvasGroup* ActiveExchangeSilver = nullptr;
    host::Text* ExchangeSilverInfo = nullptr;
    // The suffix tells the panels apart: _AS for mode 1, _AG for mode 2, _PS for mode 3 and _PG
    // for mode 4. ReduceBtn_AS and ReduceBtn_AG are separate widgets, so an action needed in both
    // modes has to be attached to both.
    host::Button* ReduceBtn_AS = nullptr;
    host::Button* AddBtn_AS = nullptr;
    host::Button* InputBtn_AS = nullptr;
    // A child of the button that is pressed to type a count. It is a plain text and only displays
    // the number; the digits reach the mediator through OnKey.
    host::Text* InputValue_AS = nullptr;
    // Has no suffix although it belongs to mode 1; the mode 2 widget is HaveCurrencyIcon_AG.
    host::Image* HaveCurrencyIcon = nullptr;
    host::Text* HaveCurrencyCount = nullptr;
    host::Image* ExchangeCurrencyIcon_AS = nullptr;
    host::Text* ExchangeCurrencyCount_AS = nullptr;
    // In this row and the next the label is the parent, and the count and the icon are both its
    // children, unlike the icon and count pairs elsewhere.
    host::Text* SurplusBindGoldIngot = nullptr;
    host::Text* SurplusBindGoldIngotCount = nullptr;
    // This node and the other row's icon are both called "Icon"; only the parent in the path
    // distinguishes them.
    host::Image* SurplusBindGoldIngotIcon = nullptr;
    host::Text* SurplusGoldIngot = nullptr;
    host::Text* SurplusGoldIngotCount = nullptr;
    host::Image* SurplusGoldIngotIcon = nullptr;
    // A child of the panel, not of the SurplusBindGoldIngot row, so hiding that row leaves this
    // text showing.
    host::Text* BindGoldIngotInfo = nullptr;
    // The field has the same name as its type, so the type needs its host:: qualifier here. The
    // two toggles lie one level deeper, under an "ExchangeToggle" node that has no field.
    host::ToggleGroup* ToggleGroup = nullptr;
    // Mode 1 can be paid in two ways, hence the pair of toggles; mode 2 is paid in gold ingots
    // alone and has none.
    host::Toggle* UseGold = nullptr;
    host::Toggle* UseGoldIngot = nullptr;
    host::Text* UseGoldLabel = nullptr;
    host::Text* UseGoldIngotLabel = nullptr;

    // Mode 2: silver ingots for gold ingots.
    host::CanvasGroup* ActiveExchangeGold = nullptr;
    host::Text* ExchangeGoldInfo = nullptr;
    host::Button* ReduceBtn_AG = nullptr;
    host::Button* AddBtn_AG = nullptr;
    host::Button* InputBtn_AG = nullptr;
    host::Text* InputValue_AG = nullptr;
    host::Image* HaveCurrencyIcon_AG = nullptr;
    host::Text* HaveCurrencyCount_AG = nullptr;
    host::Image* ExchangeCurrencyIcon_AG = nullptr;
    host::Text* ExchangeCurrencyCount_AG = nullptr;

    // Mode 3: the copper shortage prompt.
    host::CanvasGroup* PassiveExchangeSilver = nullptr;
    // The setting itself is kept in the proxy's AutoExchangeSilver, which outlives the window and
    // is cleared by Reset().
    host::Toggle* ExchangeAutoToggle_PS = nullptr;
    host::Text* ExchangeAutoText_PS = nullptr;
    host::Text* LackText_PS = nullptr;
    host::Text* SurplusText_PS = nullptr;
    host::Text* LackSilverCount_PS = nullptr;
    // Bound to "LackSilver_PS", without "Icon" in the node's name; the other icons of this panel
    // follow the same pattern.
    host::Image* LackSilverIcon_PS = nullptr;
    host::Text* SurplusGoldIngotCount_PS = nullptr;
    host::Image* SurplusGoldIngotIcon_PS = nullptr;
    host::Text* SurplusBindGoldIngotCount_PS = nullptr;
    host::Image* SurplusBindGoldIngotIcon_PS = nullptr;
    // Mode 3 shows two prices, one for each currency that can cover the gap. A shortage of 250
    // copper costs 3 silver ingots at 100 each, or 1 gold ingot at 10000, because NeedFor rounds
    // up.
    host::Text* NeedGoldIngotCount_PS = nullptr;
    host::Image* NeedGoldIngotIcon_PS = nullptr;
    // Carries no _PS suffix, yet its path lies inside the mode 3 panel.
    host::Text* NeedGoldCount = nullptr;
    host::Image* NeedGoldIcon = nullptr;
    host::Text* Title_PS = nullptr;
    host::Text* TitleInfo_PS = nullptr;

    // Mode 4: the silver-ingot shortage prompt.
    host::CanvasGroup* PassiveExchangeGold = nullptr;
    // Goes with AutoExchangeGold, a switch separate from the copper prompt's, so either prompt can
    // be automatic without the other.
    host::Toggle* ExchangeAutoToggle_PG = nullptr;
    host::Text* ExchangeAutoText_PG = nullptr;
    host::Text* LackText_PG = nullptr;
    host::Text* SurplusText_PG = nullptr;
    // Counts missing silver ingots, whereas the similarly named LackSilverCount_PS counts missing
    // copper.
    host::Text* LackSilverCount_PG = nullptr;
    host::Image* LackSilverIcon_PG = nullptr;
    host::Text* SurplusGoldIngotCount_PG = nullptr;
    host::Image* SurplusGoldIngotIcon_PG = nullptr;
    // The only price of this prompt: a shortage of 250 silver ingots costs 3 gold ingots at 100
    // each.
    host::Text* NeedGoldIngotIconCount_PG = nullptr;
    // Here the node does have "Icon" in its name, unlike NeedGoldIngotIcon_PS, so the paths of one
    // prompt cannot be derived from the other's by swapping the suffix.
    host::Image* NeedGoldIngotIcon_PG = nullptr;
    host::Text* Title_PG = nullptr;
    host::Text* TitleInfo_PG = nullptr;

    // Static, so the table can be had without a window. The return type is deduced, which requires
    // the body to be visible wherever the function is called. A new widget needs both a field and
    // an entry here; nothing else in this class gives the field a value.
    static auto Widgets() {
        using V = CurrencyExchangeView;
        // Size and element type are deduced from the list, so there is no count to maintain.
        // Deduction works only while each Widget<> call yields the same type, whatever the class
        // of the widget it names.
        return std::array{
            Widget<&V::CloseBtn>("CloseBtn"),
            Widget<&V::ExchangeBtn>("ExchangeBtn"),
            Widget<&V::ExchangeBtnText>("ExchangeBtn/ExchangeBtnText"),
            Widget<&V::UseGoldIngotBtn>("UseGoldIngotBtn"),
            Widget<&V::UseGoldIngotText>("UseGoldIngotBtn/UseGoldIngotText"),
            Widget<&V::UseGoldBtn>("UseGoldBtn"),
            Widget<&V::UseGoldBtnText>("UseGoldBtn/UseGoldBtnText"),
            Widget<&V::CountKeyBoard>("keyBoard"),

            Widget<&V::ActiveExchangeSilver>("ActiveExchangeSilver"),
            Widget<&V::ExchangeSilverInfo>("ActiveExchangeSilver/ExchangeSilverInfo"),
            Widget<&V::ReduceBtn_AS>("ActiveExchangeSilver/ReduceBtn_AS"),
            Widget<&V::AddBtn_AS>("ActiveExchangeSilver/AddBtn_AS"),
            Widget<&V::InputBtn_AS>("ActiveExchangeSilver/InputBtn_AS"),
            Widget<&V::InputValue_AS>("ActiveExchangeSilver/InputBtn_AS/InputValue_AS"),
            Widget<&V::HaveCurrencyIcon>("ActiveExchangeSilver/HaveCurrencyIcon"),
            Widget<&V::HaveCurrencyCount>("ActiveExchangeSilver/HaveCurrencyIcon/HaveCurrencyCount"),
            Widget<&V::ExchangeCurrencyIcon_AS>("ActiveExchangeSilver/ExchangeCurrencyIcon_AS"),
            Widget<&V::ExchangeCurrencyCount_AS>(
                "ActiveExchangeSilver/ExchangeCurrencyIcon_AS/ExchangeCurrencyCount_AS"),
            Widget<&V::SurplusBindGoldIngot>("ActiveExchangeSilver/SurplusBindGoldIngot"),
            Widget<&V::SurplusBindGoldIngotCount>(
                "ActiveExchangeSilver/SurplusBindGoldIngot/SurplusBindGoldIngotCount"),
            Widget<&V::SurplusBindGoldIngotIcon>("ActiveExchangeSilver/SurplusBindGoldIngot/Icon"),
            Widget<&V::SurplusGoldIngot>("ActiveExchangeSilver/SurplusGoldIngot"),
            Widget<&V::SurplusGoldIngotCount>("ActiveExchangeSilver/SurplusGoldIngot/SurplusGoldIngotCount"),
            Widget<&V::SurplusGoldIngotIcon>("ActiveExchangeSilver/SurplusGoldIngot/Icon"),
            Widget<&V::BindGoldIngotInfo>("ActiveExchangeSilver/BindGoldIngotInfo"),
            Widget<&V::ToggleGroup>("ActiveExchangeSilver/ToggleGroup"),
            Widget<&V::UseGold>("ActiveExchangeSilver/ToggleGroup/ExchangeToggle/UseGold"),
            Widget<&V::UseGoldIngot>("ActiveExchangeSilver/ToggleGroup/ExchangeToggle/UseGoldIngot"),
            Widget<&V::UseGoldLabel>("ActiveExchangeSilver/ToggleGroup/ExchangeToggle/UseGold/Label"),
            Widget<&V::UseGoldIngotLabel>(
                "ActiveExchangeSilver/ToggleGroup/ExchangeToggle/UseGoldIngot/Label"),

            Widget<&V::ActiveExchangeGold>("ActiveExchangeGold"),
            Widget<&V::ExchangeGoldInfo>("ActiveExchangeGold/ExchangeGoldInfo"),
            Widget<&V::ReduceBtn_AG>("ActiveExchangeGold/ReduceBtn_AG"),
            Widget<&V::AddBtn_AG>("ActiveExchangeGold/AddBtn_AG"),
            Widget<&V::InputBtn_AG>("ActiveExchangeGold/InputBtn_AG"),
            Widget<&V::InputValue_AG>("ActiveExchangeGold/InputBtn_AG/InputValue_AG"),
            Widget<&V::HaveCurrencyIcon_AG>("ActiveExchangeGold/HaveCurrencyIcon_AG"),
            Widget<&V::HaveCurrencyCount_AG>("ActiveExchangeGold/HaveCurrencyIcon_AG/HaveCurrencyCount_AG"),
            Widget<&V::ExchangeCurrencyIcon_AG>("ActiveExchangeGold/ExchangeCurrencyIcon_AG"),
            Widget<&V::ExchangeCurrencyCount_AG>(
                "ActiveExchangeGold/ExchangeCurrencyIcon_AG/ExchangeCurrencyCount_AG"),

            Widget<&V::PassiveExchangeSilver>("PassiveExchangeSilver"),
            Widget<&V::ExchangeAutoToggle_PS>("PassiveExchangeSilver/ExchangeAutoToggle_PS"),
            Widget<&V::ExchangeAutoText_PS>(
                "PassiveExchangeSilver/ExchangeAutoToggle_PS/ExchangeAutoText_PS"),
            Widget<&V::LackText_PS>("PassiveExchangeSilver/LackText_PS"),
            Widget<&V::SurplusText_PS>("PassiveExchangeSilver/SurplusText_PS"),
            Widget<&V::LackSilverIcon_PS>("PassiveExchangeSilver/LackSilver_PS"),
            Widget<&V::LackSilverCount_PS>("PassiveExchangeSilver/LackSilver_PS/LackSilverCount_PS"),
            Widget<&V::SurplusGoldIngotIcon_PS>("PassiveExchangeSilver/SurplusGoldIngot_PS"),
            Widget<&V::SurplusGoldIngotCount_PS>(
                "PassiveExchangeSilver/SurplusGoldIngot_PS/SurplusGoldIngotCount_PS"),
            Widget<&V::SurplusBindGoldIngotIcon_PS>("PassiveExchangeSilver/SurplusBindGoldIngot_PS"),
            Widget<&V::SurplusBindGoldIngotCount_PS>(
                "PassiveExchangeSilver/SurplusBindGoldIngot_PS/SurplusBindGoldIngotCount_PS"),
            Widget<&V::NeedGoldIngotIcon_PS>("PassiveExchangeSilver/NeedGoldIngot_PS"),
            Widget<&V::NeedGoldIngotCount_PS>("PassiveExchangeSilver/NeedGoldIngot_PS/NeedGoldIngotCount_PS"),
            Widget<&V::NeedGoldIcon>("PassiveExchangeSilver/NeedGold"),
            Widget<&V::NeedGoldCount>("PassiveExchangeSilver/NeedGold/NeedGoldCount"),
            Widget<&V::Title_PS>("PassiveExchangeSilver/Title_PS"),
            Widget<&V::TitleInfo_PS>("PassiveExchangeSilver/TitleInfo_PS"),

            Widget<&V::PassiveExchangeGold>("PassiveExchangeGold"),
            Widget<&V::ExchangeAutoToggle_PG>("PassiveExchangeGold/ExchangeAutoToggle_PG"),
            Widget<&V::ExchangeAutoText_PG>("PassiveExchangeGold/ExchangeAutoToggle_PG/ExchangeAutoText_PG"),
            Widget<&V::LackText_PG>("PassiveExchangeGold/LackText_PG"),
            Widget<&V::SurplusText_PG>("PassiveExchangeGold/SurplusText_PG"),
            Widget<&V::LackSilverIcon_PG>("PassiveExchangeGold/LackSilver_PG"),
            Widget<&V::LackSilverCount_PG>("PassiveExchangeGold/LackSilver_PG/LackSilverCount_PG"),
            Widget<&V::SurplusGoldIngotIcon_PG>("PassiveExchangeGold/SurplusGoldIngot_PG"),
            Widget<&V::SurplusGoldIngotCount_PG>(
                "PassiveExchangeGold/SurplusGoldIngot_PG/SurplusGoldIngotCount_PG"),
            Widget<&V::NeedGoldIngotIcon_PG>("PassiveExchangeGold/NeedGoldIngotIcon_PG"),
            Widget<&V::NeedGoldIngotIconCount_PG>(
                "PassiveExchangeGold/NeedGoldIngotIcon_PG/NeedGoldIngotIconCount_PG"),
            Widget<&V::Title_PG>("PassiveExchangeGold/Title_PG"),
            Widget<&V::TitleInfo_PG>("PassiveExchangeGold/TitleInfo_PG"),
        };
    }
};
