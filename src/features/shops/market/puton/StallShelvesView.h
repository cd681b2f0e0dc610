/*
 * Ties the widgets of the put-on-sale window to the paths they hang at in its asset. Widgets()
 * pairs each pointer member with one path, and PartObject turns a path below the root into an
 * object through CellObject; the class adds no behaviour of its own. The pointers start as null
 * and may be used only once the view is bound. StallShelvesMediator keeps the view in a handle and
 * takes it by reference in BindControls and FillLeft.
 */
#pragma once

#include <array>
#include <string_view>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
}

// The market window's put-on-sale child: the item, the currency toggles, the quantity and price
// fields with their steps, the recommendation and its deviation, the tax rates, the total, the
// listing fee and the put-on button; for goods already listed their price, count, total and the
// take-off button; the other sellers' listings; the anchors of the two keypads and the fee note.
class StallShelvesView : public DeclaredView<StallShelvesView> {
public:
    // The mediator's kKeyboardSource holds the same text in a constant of its own, so changing one
    // leaves the other as it was.
    static constexpr const char* kAssetName = "StallShelvesView";

    host::Button* closeBtn = nullptr;
    // Shares its node with quality: button and image are two components of one object, so
    // deactivating that object takes away both, along with the icon and the three count images
    // beneath it.
    host::Button* propBtn = nullptr;
    host::Image* quality = nullptr;
    host::Image* icon = nullptr;
    host::Image* Count1 = nullptr;
    host::Image* Count2 = nullptr;
    host::Image* Count3 = nullptr;
    host::Text* propName = nullptr;
    // Parent of the widgets for putting on, with shelvesOff as its sibling for taking off; hiding
    // either leaves the item's name and icon above them in place.
    host::GameObject* shelves = nullptr;
    host::GameObject* shelvesOff = nullptr;

    host::ToggleGroup* monetaryunitToggleGroup = nullptr;
    host::Toggle* goldToggle = nullptr;
    host::Toggle* goldIngotToggle = nullptr;
    host::Text* localizationGold = nullptr;
    host::Text* localizationGoldIngot = nullptr;

    host::Text* localizationCount = nullptr;
    host::Button* countReduceBtn = nullptr;
    host::Button* countAddBtn = nullptr;
    host::Button* countInputBtn = nullptr;
    // The text inside countInputBtn, so the number shown is also the face of the input button;
    // price and priceInputBtn are paired the same way.
    host::Text* count = nullptr;

    host::Text* localizationPrice = nullptr;
    host::Button* priceReduceBtn = nullptr;
    host::Button* priceAddBtn = nullptr;
    host::Button* priceInputBtn = nullptr;
    host::Text* price = nullptr;

    // One label carries both the caption and the deviation: StallShelvesMediator::DeviationText
    // supplies only the part after the caption, so each new text has to contain both.
    host::Text* recommendPrice = nullptr;

    // Parent of both rates, so hiding the caption's object hides nowTaxrate, vipDiscountline and
    // vipTaxrate with it.
    host::Text* localizationTaxrate = nullptr;
    host::Text* nowTaxrate = nullptr;
    // A child of nowTaxrate, while vipTaxrate stands beside that text: hiding the line does not
    // hide the second rate, and the two have to be switched separately.
    host::Image* vipDiscountline = nullptr;
    host::Text* vipTaxrate = nullptr;

    host::Text* localizationTotalPrice = nullptr;
    host::Text* totalPrice = nullptr;
    // A child of the totalPrice text, so it disappears with the amount; PriceIcon, offPriceImg and
    // offTotalPriceImg hang under their amounts in the same way.
    host::Image* priceImg = nullptr;

    host::Button* shelvesBtn = nullptr;
    host::Text* localizationshelvesBtnText = nullptr;
    host::Button* vipInfoBtn = nullptr;
    host::Text* localizationVipInfoBtnText = nullptr;

    host::Text* localizationshelvesFee = nullptr;
    host::Text* shelvesFee = nullptr;
    host::Button* feeInfo = nullptr;
    host::Image* PriceIcon = nullptr;

    host::Text* localizationOffprice = nullptr;
    host::Text* offPrice = nullptr;
    host::Image* offPriceImg = nullptr;
    host::Text* localizationOffcount = nullptr;
    host::Text* offCount = nullptr;
    host::Text* localizationOffTotalprice = nullptr;
    host::Text* offTotalPrice = nullptr;
    host::Image* offTotalPriceImg = nullptr;
    host::Button* shelvesOffBtn = nullptr;
    host::Text* localizationshelvesOffBtnText = nullptr;

    host::GameObject* otherPropParent = nullptr;
    // Both keypad anchors hang directly under the root, so hiding shelves does not hide them.
    host::GameObject* CountKeyBoard = nullptr;
    host::GameObject* PriceKeyBoard = nullptr;
    // Also at the root, outside shelves and shelvesOff, so switching between those two leaves it
    // alone; feeInfo, by contrast, goes away with shelves.
    host::Button* FeeBtn = nullptr;
    // A root object of its own and not a child of otherPropParent, so clearing that group's
    // children leaves it in place.
    host::GameObject* OtherProp = nullptr;

    // A new widget needs both a member and a row here; a member without a row gets nothing from
    // this table and stays null. The path segments are lookup keys and have to repeat the asset's
    // node names letter for letter, capitals included: price sits below Prcie/InputBtn, but count
    // below Count/inputBtn.
    static auto Widgets() {
        using V = StallShelvesView;
        // The length is deduced from the rows, so adding one needs no count to be updated, but
        // Widget and ObjectAt must yield the same type. ObjectAt serves the GameObject members,
        // Widget the components on a node.
        return std::array{
            Widget<&V::closeBtn>("ShelvesInfoMySelf/CommonTitle/BtnClose/Close"),
            Widget<&V::propBtn>("ShelvesInfoMySelf/UITop/Quality"),
            Widget<&V::quality>("ShelvesInfoMySelf/UITop/Quality"),
            Widget<&V::icon>("ShelvesInfoMySelf/UITop/Quality/Icon"),
            Widget<&V::Count1>("ShelvesInfoMySelf/UITop/Quality/Count1"),
            Widget<&V::Count2>("ShelvesInfoMySelf/UITop/Quality/Count2"),
            Widget<&V::Count3>("ShelvesInfoMySelf/UITop/Quality/Count3"),
            Widget<&V::propName>("ShelvesInfoMySelf/UITop/PropName"),
            ObjectAt<&V::shelves>("ShelvesInfoMySelf/Shelves"),
            ObjectAt<&V::shelvesOff>("ShelvesInfoMySelf/ShelvesOff"),
            Widget<&V::monetaryunitToggleGroup>("ShelvesInfoMySelf/Shelves/MonetaryunitToggleGroup"),
            Widget<&V::goldToggle>("ShelvesInfoMySelf/Shelves/MonetaryunitToggleGroup/GoldToggle"),
            Widget<&V::goldIngotToggle>("ShelvesInfoMySelf/Shelves/MonetaryunitToggleGroup/GoldgointToggle"),
            Widget<&V::localizationGold>("ShelvesInfoMySelf/Shelves/MonetaryunitToggleGroup/GoldToggle/Text"),
            Widget<&V::localizationGoldIngot>(
                "ShelvesInfoMySelf/Shelves/MonetaryunitToggleGroup/GoldgointToggle/Text"),
            Widget<&V::localizationCount>("ShelvesInfoMySelf/Shelves/Count/Text"),
            Widget<&V::countReduceBtn>("ShelvesInfoMySelf/Shelves/Count/reduceBtn"),
            Widget<&V::countAddBtn>("ShelvesInfoMySelf/Shelves/Count/addBtn"),
            Widget<&V::countInputBtn>("ShelvesInfoMySelf/Shelves/Count/inputBtn"),
            Widget<&V::count>("ShelvesInfoMySelf/Shelves/Count/inputBtn/Text"),
            Widget<&V::localizationPrice>("ShelvesInfoMySelf/Shelves/Prcie/Text"),
            Widget<&V::priceReduceBtn>("ShelvesInfoMySelf/Shelves/Prcie/reduceBtn"),
            Widget<&V::priceAddBtn>("ShelvesInfoMySelf/Shelves/Prcie/addBtn"),
            Widget<&V::priceInputBtn>("ShelvesInfoMySelf/Shelves/Prcie/InputBtn"),
            Widget<&V::price>("ShelvesInfoMySelf/Shelves/Prcie/InputBtn/Text"),
            Widget<&V::recommendPrice>("ShelvesInfoMySelf/Shelves/RecommendPrice"),
            Widget<&V::localizationTaxrate>("ShelvesInfoMySelf/Shelves/Taxrate"),
            Widget<&V::nowTaxrate>("ShelvesInfoMySelf/Shelves/Taxrate/nowTax"),
            Widget<&V::vipDiscountline>("ShelvesInfoMySelf/Shelves/Taxrate/nowTax/Image"),
            Widget<&V::vipTaxrate>("ShelvesInfoMySelf/Shelves/Taxrate/VipTax"),
            Widget<&V::localizationTotalPrice>("ShelvesInfoMySelf/Shelves/TotalPrice/Text"),
            Widget<&V::totalPrice>("ShelvesInfoMySelf/Shelves/TotalPrice/Image/Price"),
            Widget<&V::priceImg>("ShelvesInfoMySelf/Shelves/TotalPrice/Image/Price/Image"),
            Widget<&V::shelvesBtn>("ShelvesInfoMySelf/Shelves/ShelvesBtn"),
            Widget<&V::localizationshelvesBtnText>("ShelvesInfoMySelf/Shelves/ShelvesBtn/Text"),
            Widget<&V::vipInfoBtn>("ShelvesInfoMySelf/Shelves/VipBtn"),
            Widget<&V::localizationVipInfoBtnText>("ShelvesInfoMySelf/Shelves/VipBtn/Text"),
            Widget<&V::localizationshelvesFee>("ShelvesInfoMySelf/Shelves/Image/ShelvesFee"),
            Widget<&V::shelvesFee>("ShelvesInfoMySelf/Shelves/Image/Price"),
            Widget<&V::feeInfo>("ShelvesInfoMySelf/Shelves/Image/Button"),
            Widget<&V::PriceIcon>("ShelvesInfoMySelf/Shelves/Image/Price/Image"),
            Widget<&V::localizationOffprice>("ShelvesInfoMySelf/ShelvesOff/Price/Text"),
            Widget<&V::offPrice>("ShelvesInfoMySelf/ShelvesOff/Price/Image/Price"),
            Widget<&V::offPriceImg>("ShelvesInfoMySelf/ShelvesOff/Price/Image/Price/Image"),
            Widget<&V::localizationOffcount>("ShelvesInfoMySelf/ShelvesOff/Count/Text"),
            Widget<&V::offCount>("ShelvesInfoMySelf/ShelvesOff/Count/Count"),
            Widget<&V::localizationOffTotalprice>("ShelvesInfoMySelf/ShelvesOff/TotalPrice/Text"),
            Widget<&V::offTotalPrice>("ShelvesInfoMySelf/ShelvesOff/TotalPrice/Image/Price"),
            Widget<&V::offTotalPriceImg>("ShelvesInfoMySelf/ShelvesOff/TotalPrice/Image/Price/Image"),
            Widget<&V::shelvesOffBtn>("ShelvesInfoMySelf/ShelvesOff/Button"),
            Widget<&V::localizationshelvesOffBtnText>("ShelvesInfoMySelf/ShelvesOff/Button/Text"),
            ObjectAt<&V::otherPropParent>("ShelvesInfoOther/OtherPropGroup"),
            ObjectAt<&V::CountKeyBoard>("CountKeyBoard"),
            ObjectAt<&V::PriceKeyBoard>("PriceKeyBoard"),
            Widget<&V::FeeBtn>("Fee"),
            ObjectAt<&V::OtherProp>("OtherProp"),
        };
    }

    // The path counts from the given root, and the result is a reference, so callers have no null
    // to test.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
