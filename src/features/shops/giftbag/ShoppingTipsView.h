#pragma once

#include <array>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;

// The gift-bag popup: the bag's icon and name, its limit and bought count, its price or the
// sold-out label, its contents as a list, the buy button and the backdrop that closes it.
class ShoppingTipsView : public DeclaredView<ShoppingTipsView> {
public:
    static constexpr const char* kAssetName = "ShoppingTipsview";
    static constexpr const char* kPath = "UI/CommerceView/ShoppingTipsview";

    host::Text* text_name = nullptr;
    host::Text* Text_discount = nullptr;
    host::Text* text_ysq = nullptr;
    host::Text* Text_price = nullptr;
    host::Image* Imang_Gold = nullptr;
    host::Button* mask = nullptr;
    host::Button* btn_buy = nullptr;
    host::Image* image_icon = nullptr;
    host::CanvasGroup* posY = nullptr;
    DynamicInfinityListRenderer* list = nullptr;

    // The content list, built on first use.
    DynamicInfinityListRenderer& List();

    static auto Widgets() {
        using V = ShoppingTipsView;
        return std::array{
            Widget<&V::text_name>("Text/Text_up"),
            Widget<&V::Text_discount>("Text/Text_discount"),
            Widget<&V::text_ysq>("Text/Text_ysq"),
            Widget<&V::Text_price>("Text/Text_price"),
            Widget<&V::Imang_Gold>("Text/Image_Price"),
            Widget<&V::mask>("Btn_mask"),
            Widget<&V::btn_buy>("Button"),
            Widget<&V::image_icon>("Bg/Image_icon"),
            Widget<&V::posY>("Bg"),
        };
    }
};
