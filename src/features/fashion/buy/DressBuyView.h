/*
 * Declares the popup's widget pointers and the table that ties each one to its place in the
 * popup's object tree. The mediator fills and reads the widgets; this class holds no logic of its
 * own.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The unlock and renewal popup: the item the period costs with its count, the copper price and
// the confirm button.
class DressBuyView : public DeclaredView<DressBuyView> {
public:
    static constexpr const char* kAssetName = "DressBuyView";
    static constexpr const char* kPath = "UI/DressView/DressBuyView";

    host::Button* closeBtn = nullptr;
    host::Button* maskBtn = nullptr;
    host::Button* cancelBtn = nullptr;
    host::Button* sureBtn = nullptr;
    // Parent of the item widgets below, so switching it off hides the icon, name, count and add
    // button together when the cost names no item.
    host::Image* ItemRoot = nullptr;
    host::Image* quality = nullptr;
    host::Image* icon = nullptr;
    host::Text* name = nullptr;
    host::Text* needNum = nullptr;
    host::Button* addItemBtn = nullptr;
    host::Text* money = nullptr;

    static auto Widgets() {
        using V = DressBuyView;
        // The array's type is deduced from its entries, so they must all have one type. A new
        // widget needs a member and an entry here.
        return std::array{
            Widget<&V::maskBtn>("maskBtn"),
            Widget<&V::closeBtn>("closeBtn"),
            Widget<&V::cancelBtn>("cancelBtn"),
            Widget<&V::sureBtn>("sureBtn"),
            Widget<&V::ItemRoot>("ItemRoot"),
            Widget<&V::quality>("ItemRoot/quality"),
            Widget<&V::icon>("ItemRoot/icon"),
            Widget<&V::name>("ItemRoot/name"),
            Widget<&V::needNum>("ItemRoot/needNum"),
            Widget<&V::addItemBtn>("ItemRoot/addItemBtn"),
            Widget<&V::money>("money"),
        };
    }
};
