/*
 * Ties each part of the buy window's template to a typed field, through the table of member and
 * path pairs that Widgets() returns. The class holds no buying logic: it names the asset, lists
 * the parts and leaves quantity, price and purchase to whoever holds the view. The fields start
 * null, so they can be used only after the widgets have been declared.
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

// The market's buy window: the goods with their stock badge and name, the unit price, the
// quantity with its minus, plus, maximum and keypad controls, the total and the buy button.
class StallBuyView : public DeclaredView<StallBuyView> {
public:
    static constexpr const char* kAssetName = "StallBuyView";

    host::Button* closeBtn = nullptr;
    host::Image* qualityImg = nullptr;
    host::Image* iconImg = nullptr;
    host::Image* Count1 = nullptr;
    host::Image* Count2 = nullptr;
    host::Image* Count3 = nullptr;
    host::Text* propName = nullptr;
    host::Text* localizationPrice = nullptr;
    host::Text* price = nullptr;
    host::Image* priceIcon = nullptr;
    host::Text* localizationCount = nullptr;
    // Minus and plus are held as whole objects instead of buttons, so their rows in the table use
    // ObjectAt where the buttons use Widget.
    host::GameObject* countReduceBtn = nullptr;
    host::Button* countInputBtn = nullptr;
    host::Text* Inputcount = nullptr;
    host::GameObject* countAddBtn = nullptr;
    host::Button* countMaxBtn = nullptr;
    host::Text* localizationTotalPrice = nullptr;
    host::Text* totalPrice = nullptr;
    host::Image* totalPriceIcon = nullptr;
    host::Button* BuyBtn = nullptr;
    host::Text* localizationBuyBtn = nullptr;
    host::GameObject* CountKeyBoard = nullptr;

    static auto Widgets() {
        using V = StallBuyView;
        // The array's element type and size are deduced from its rows, so Widget and ObjectAt must
        // yield the same type, and a new part needs just its field and its row. A path names the
        // objects on the way down from the window's root, so renaming or moving one in the
        // template breaks its row.
        return std::array{
            Widget<&V::closeBtn>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::qualityImg>("Bg/Prop"),
            Widget<&V::iconImg>("Bg/Prop/Icon"),
            Widget<&V::Count1>("Bg/Prop/Count1"),
            Widget<&V::Count2>("Bg/Prop/Count2"),
            Widget<&V::Count3>("Bg/Prop/Count3"),
            Widget<&V::propName>("Bg/PropName"),
            Widget<&V::localizationPrice>("Bg/Price/Text"),
            Widget<&V::price>("Bg/Price/Image/Price"),
            Widget<&V::priceIcon>("Bg/Price/Image/Price/Image"),
            Widget<&V::localizationCount>("Bg/Count/Text"),
            ObjectAt<&V::countReduceBtn>("Bg/Count/reduceBtn"),
            Widget<&V::countInputBtn>("Bg/Count/InputBtn"),
            Widget<&V::Inputcount>("Bg/Count/InputBtn/Text"),
            ObjectAt<&V::countAddBtn>("Bg/Count/addBtn"),
            Widget<&V::countMaxBtn>("Bg/Count/addMax"),
            Widget<&V::localizationTotalPrice>("Bg/totalPrice/Text"),
            Widget<&V::totalPrice>("Bg/totalPrice/Image/Price"),
            Widget<&V::totalPriceIcon>("Bg/totalPrice/Image/Price/Image"),
            Widget<&V::BuyBtn>("Bg/Button"),
            Widget<&V::localizationBuyBtn>("Bg/Button/Text"),
            ObjectAt<&V::CountKeyBoard>("CountKeyBoard"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
