#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "features/shops/CommerceShopPo.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// A gem a quick operation may buy from the chamber of commerce: its goods row, the price of one in
// copper (red when the player holds less), and the number chosen of those still purchasable. The
// owner decides whether a step is allowed, then calls updateAddGem or updateReduceGem.
class GemBuy : public DeclaredCell<GemBuy> {
public:
    host::Button* button = nullptr;
    host::Image* quality = nullptr;
    host::Image* icon = nullptr;
    host::Button* CantUse = nullptr;
    host::Text* Name = nullptr;
    host::Text* Price = nullptr;
    host::Text* num = nullptr;
    host::Image* PriceIcon = nullptr;

    CommerceShopPo Gem;
    std::int32_t gemprice = 0;
    std::int32_t preBuyCount = 0;
    std::int32_t canBuyCount = 0;
    std::int32_t gemCount = 0;
    std::function<void(GemBuy&)> PerBuyGemOnClick;
    std::function<void(GemBuy&)> CancleBuyGemOnClick;

    static auto Widgets() {
        using C = GemBuy;
        return std::array{
            Widget<&C::button>(""),           Widget<&C::quality>("Content/quality"),
            Widget<&C::icon>("Content/icon"), Widget<&C::CantUse>("Content/CantUse"),
            Widget<&C::Name>("Content/Text"), Widget<&C::Price>("Content/Image/Text"),
            Widget<&C::num>("Content/num"),   Widget<&C::PriceIcon>("Content/Image/Image"),
        };
    }

    void UpdateGem(const CommerceShopPo& row, std::int32_t preBuy, std::int32_t canBuy, std::int32_t price);
    void updateAddGem();
    void updateReduceGem();

protected:
    void OnBound() override;

private:
    void DrawCount();
};
