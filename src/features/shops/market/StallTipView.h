/*
 * Binds the confirmation window's widgets to fields by their paths in the window's object tree.
 * The fields start as null, and StallTipMediator::Take calls DeclareWidgets before using them,
 * then shows one of the three panels and fills it. The class holds no logic of its own: texts,
 * pictures and button handlers come from the mediator.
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

// The market's confirmation window, one of three panels at a time: a purchase from a booth, an
// expensive put-on, and one more booth cell with the item and copper it costs.
class StallTipView : public DeclaredView<StallTipView> {
public:
    static constexpr const char* kAssetName = "StallTipView";

    host::Button* CloseBtn = nullptr;
    // Root of the purchase panel; hiding it hides the widgets below it, which is how Take switches
    // questions.
    host::GameObject* BuyTip = nullptr;
    host::Text* BuyInfo = nullptr;
    host::Text* BuyName = nullptr;
    host::Text* BuyPrice = nullptr;
    // Sits on the parent object of the price text, and shows the item the price is paid in.
    host::Image* BuyIcon = nullptr;
    host::Button* ConfirmBuy = nullptr;
    host::Text* ConfirmBuyText = nullptr;
    host::Button* CancelBuy = nullptr;
    host::Text* CancelBuyText = nullptr;
    // Root of the panel that confirms a put-on.
    host::GameObject* ShelvesTip = nullptr;
    host::Text* ShelvesInfo = nullptr;
    host::Button* ShelvesConfirm = nullptr;
    host::Text* ShelvesConfirmText = nullptr;
    host::Button* ShelvesCancel = nullptr;
    host::Text* ShelvesCancelText = nullptr;
    // Root of the add-cell panel, shown for kAddCell despite the likeness of its name to
    // ShelvesTip.
    host::GameObject* UnlockShelves = nullptr;
    host::Text* UnlockInfo = nullptr;
    host::Text* UnlockPrice = nullptr;
    // Shows copper, set by the mediator from a fixed item id.
    host::Image* PriceIcon = nullptr;
    host::Button* UnlockConfirm = nullptr;
    host::Text* UnlockConfirmText = nullptr;
    host::Button* UnlockCancel = nullptr;
    host::Text* UnlockCancelText = nullptr;
    // Shares one object with Quality: the frame picture is also the button that opens the item's
    // tip.
    host::Button* PropBtn = nullptr;
    host::Image* Quality = nullptr;
    host::Image* Icon = nullptr;
    // Shown when the bag count of the item is 0.
    host::Image* Add = nullptr;
    // This and the next two images take the digits of the bag count from
    // BoothPropParts::SetCountDigits.
    host::Image* Count1 = nullptr;
    host::Image* Count2 = nullptr;
    host::Image* Count3 = nullptr;

    // Pairs a field with its path from the window's root; ObjectAt is used for plain objects and
    // Widget for components. A node renamed or moved in the window needs its path changed here
    // too. Several paths repeat a name under different panels, such as BuyPropBg/BuyName, which is
    // BuyName under BuyTip but UnlockInfo under UnlockShelves.
    static auto Widgets() {
        using V = StallTipView;
        return std::array{
            Widget<&V::CloseBtn>("Bg/CommonTitle/BtnClose/Close"),
            ObjectAt<&V::BuyTip>("Bg/BuyTip"),
            Widget<&V::BuyInfo>("Bg/BuyTip/Text"),
            Widget<&V::BuyName>("Bg/BuyTip/BuyPropBg/BuyName"),
            Widget<&V::BuyPrice>("Bg/BuyTip/BuyPropBg/Price/Text"),
            Widget<&V::BuyIcon>("Bg/BuyTip/BuyPropBg/Price"),
            Widget<&V::ConfirmBuy>("Bg/BuyTip/Confirm"),
            Widget<&V::ConfirmBuyText>("Bg/BuyTip/Confirm/Text"),
            Widget<&V::CancelBuy>("Bg/BuyTip/Cancel"),
            Widget<&V::CancelBuyText>("Bg/BuyTip/Cancel/Text"),
            ObjectAt<&V::ShelvesTip>("Bg/ShelvesTip"),
            Widget<&V::ShelvesInfo>("Bg/ShelvesTip/Text"),
            Widget<&V::ShelvesConfirm>("Bg/ShelvesTip/Confirm"),
            Widget<&V::ShelvesConfirmText>("Bg/ShelvesTip/Confirm/Text"),
            Widget<&V::ShelvesCancel>("Bg/ShelvesTip/Cancel"),
            Widget<&V::ShelvesCancelText>("Bg/ShelvesTip/Cancel/Text"),
            ObjectAt<&V::UnlockShelves>("Bg/UnlockShelves"),
            Widget<&V::UnlockInfo>("Bg/UnlockShelves/BuyPropBg/BuyName"),
            Widget<&V::UnlockPrice>("Bg/UnlockShelves/BuyPropBg/Price/Text"),
            Widget<&V::PriceIcon>("Bg/UnlockShelves/BuyPropBg/Price"),
            Widget<&V::UnlockConfirm>("Bg/UnlockShelves/Confirm"),
            Widget<&V::UnlockConfirmText>("Bg/UnlockShelves/Confirm/Text"),
            Widget<&V::UnlockCancel>("Bg/UnlockShelves/Cancel"),
            Widget<&V::UnlockCancelText>("Bg/UnlockShelves/Cancel/Text"),
            Widget<&V::PropBtn>("Bg/UnlockShelves/Quality"),
            Widget<&V::Quality>("Bg/UnlockShelves/Quality"),
            Widget<&V::Icon>("Bg/UnlockShelves/Quality/Icon"),
            Widget<&V::Add>("Bg/UnlockShelves/Quality/Add"),
            Widget<&V::Count1>("Bg/UnlockShelves/Quality/Count1"),
            Widget<&V::Count2>("Bg/UnlockShelves/Quality/Count2"),
            Widget<&V::Count3>("Bg/UnlockShelves/Quality/Count3"),
        };
    }

    // Adds no rule of its own; the lookup by path is CellObject's.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
