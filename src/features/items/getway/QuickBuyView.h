/*
 * Ties the parts of the quick-buy window's template to typed pointers and holds no behaviour of
 * its own. The pointers start null; Widgets pairs each with its path in the template, and
 * QuickBuyViewMediator::Ready calls DeclareWidgets before it binds or draws. A new part therefore
 * needs both a pointer and a path, and an object renamed in the template needs its path changed
 * here.
 */
#pragma once

#include <array>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The quick-buy window: one page per source of the item, with the item, the count and its keypad,
// the price against what the player owns, the purchase limit and the buy button.
class QuickBuyView : public DeclaredView<QuickBuyView> {
public:
    // Serves as both the view name and the asset name in RegisterGetWayViews, so the two change
    // together.
    static constexpr const char* kAssetName = "QuickBuyView";

    host::Button* btnClose = nullptr;
    host::Button* btnLeft = nullptr;
    host::Button* btnRight = nullptr;
    host::Text* txtWayName = nullptr;
    host::Text* txtBuyItemName = nullptr;
    host::Image* imgBuyItemQuality = nullptr;
    // Sits on the same object as imgBuyItemQuality, so the item's frame is what the player taps
    // for the tip.
    host::Button* btnBuyItem = nullptr;
    host::Image* imgBuyItemIcon = nullptr;
    // A sibling of transNotEnoughTip, so either can be shown while the other is hidden.
    host::Text* txtLimtBuyCount = nullptr;
    host::CanvasGroup* transNotEnoughTip = nullptr;
    host::Image* imgNotEnoughTipIcon = nullptr;
    host::Text* txtNotEnoughTipText = nullptr;
    host::Text* txtOwnCurrencyCount = nullptr;
    host::Image* ownCurrencyIcon = nullptr;
    host::Text* txtNeedCurrencyCount = nullptr;
    host::Image* needCurrencyIcon = nullptr;
    host::Text* curBuyItemCount = nullptr;
    // The background of the count: curBuyItemCount lies beneath it, so a tap on the number opens
    // the keypad.
    host::Button* btnShowSmallKeyboard = nullptr;
    // This window draws nothing on it; its object goes out with the request to show the keypad.
    host::CanvasGroup* smallKeyboardPos = nullptr;
    host::Button* btnDecrease = nullptr;
    host::Button* btnIncrease = nullptr;
    host::Button* btnMax = nullptr;
    host::Button* btnBuy = nullptr;
    host::Image* splitLine = nullptr;
    host::Text* info = nullptr;
    // A child of info, so hiding info hides this icon too.
    host::Image* currency = nullptr;

    static auto Widgets() {
        using V = QuickBuyView;
        return std::array{
            Widget<&V::btnClose>("BG/CommonTitle/BtnClose/Close"),
            Widget<&V::btnLeft>("BG/BtnLeft"),
            Widget<&V::btnRight>("BG/BtnRight"),
            Widget<&V::txtWayName>("BG/WayName"),
            Widget<&V::txtBuyItemName>("BG/ItemName"),
            Widget<&V::imgBuyItemQuality>("BG/BuyItem"),
            Widget<&V::btnBuyItem>("BG/BuyItem"),
            Widget<&V::imgBuyItemIcon>("BG/BuyItem/ItemIcon"),
            Widget<&V::txtLimtBuyCount>("BG/HintLimit/Text"),
            Widget<&V::transNotEnoughTip>("BG/HintLimit/NotEnoughTip"),
            Widget<&V::imgNotEnoughTipIcon>("BG/HintLimit/NotEnoughTip/Icon"),
            Widget<&V::txtNotEnoughTipText>("BG/HintLimit/NotEnoughTip/Text1"),
            Widget<&V::txtOwnCurrencyCount>("BG/ResPointDetails/Have/Count"),
            Widget<&V::ownCurrencyIcon>("BG/ResPointDetails/Have/CurrencyIcon"),
            Widget<&V::txtNeedCurrencyCount>("BG/ResPointDetails/Need/Count"),
            Widget<&V::needCurrencyIcon>("BG/ResPointDetails/Need/CurrencyIcon"),
            Widget<&V::curBuyItemCount>("BG/ItemBuyCount/Bg/Count"),
            Widget<&V::btnShowSmallKeyboard>("BG/ItemBuyCount/Bg"),
            Widget<&V::smallKeyboardPos>("BG/SmallKeyboardPos"),
            Widget<&V::btnDecrease>("BG/ItemBuyCount/BtnDecrease"),
            Widget<&V::btnIncrease>("BG/ItemBuyCount/BtnIncrease"),
            Widget<&V::btnMax>("BG/ItemBuyCount/BtnMax"),
            Widget<&V::btnBuy>("BG/BtnBuy"),
            Widget<&V::splitLine>("BG/SplitLine"),
            Widget<&V::info>("BG/Text"),
            Widget<&V::currency>("BG/Text/Image"),
        };
    }
};
