#pragma once

#include <array>
#include <vector>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class CashCarrierItemView;

// The escort window: the six carts of the map, the upgrade prices in gold ingots and guild funds,
// the run's price, the two upgrade buttons and the run button.
class CashCarrierView : public DeclaredView<CashCarrierView> {
public:
    static constexpr const char* kAssetName = "CashCarrierView";
    static constexpr const char* kPath = "UI/CashCarrier/CashCarrierView";
    static constexpr std::size_t kCarts = 6;

    host::Image* GoldCost = nullptr;
    host::Text* GoldCostValue = nullptr;
    host::Image* GuildMoneyCost = nullptr;
    host::Text* GuildMoneyCostValue = nullptr;
    host::Text* CoinCostValue = nullptr;
    host::Button* BtnUpgradeCostGold = nullptr;
    host::Button* BtnUpgradeCostGuildMoney = nullptr;
    host::Button* BtnRun = nullptr;
    host::Button* BtnClose = nullptr;
    host::Image* Carts = nullptr;

    static auto Widgets() {
        using V = CashCarrierView;
        return std::array{
            Widget<&V::GoldCost>("GoldCost"),
            Widget<&V::GoldCostValue>("GoldCost/Text/Value"),
            Widget<&V::GuildMoneyCost>("GuildMoneyCost"),
            Widget<&V::GuildMoneyCostValue>("GuildMoneyCost/Value"),
            Widget<&V::CoinCostValue>("CoinCost/Text/Value"),
            Widget<&V::BtnUpgradeCostGold>("BtnUpgradeCostGold"),
            Widget<&V::BtnUpgradeCostGuildMoney>("BtnUpgradeCostGuildMoney"),
            Widget<&V::BtnRun>("BtnRun"),
            Widget<&V::BtnClose>("CommonTitle/BtnClose/Close"),
            Widget<&V::Carts>("Carts"),
        };
    }

    // The six cart views, "Carts/Cart1" to "Carts/Cart6"; those the layout lacks are made.
    std::vector<CashCarrierItemView*> CartViews();
};
