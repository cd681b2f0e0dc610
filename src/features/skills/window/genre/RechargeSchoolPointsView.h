#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The genre page's panel that buys genre points with the item of system parameter 331, priced
// point by point by the list of parameter 332 and capped by the role level's exchange maximum.
class RechargeSchoolPointsView : public DeclaredView<RechargeSchoolPointsView> {
public:
    host::Button* btnClose = nullptr;
    host::Text* curRechargePoint = nullptr;
    host::Text* count = nullptr;
    host::Button* btnDecrease = nullptr;
    host::Button* btnIncrease = nullptr;
    host::Button* btnMax = nullptr;
    host::Image* qualityIcon = nullptr;
    host::Image* icon = nullptr;
    host::Image* plus = nullptr;
    host::Text* curCount = nullptr;
    host::Button* btnMake = nullptr;
    host::Text* desc = nullptr;

    static auto Widgets() {
        using V = RechargeSchoolPointsView;
        return std::array{
            Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
            Widget<&V::curRechargePoint>("CurRechargePoint"),
            Widget<&V::count>("RechargeGroup/CountBG/Count"),
            Widget<&V::btnDecrease>("RechargeGroup/BtnDecrease"),
            Widget<&V::btnIncrease>("RechargeGroup/BtnIncrease"),
            Widget<&V::btnMax>("RechargeGroup/BtnMax"),
            Widget<&V::qualityIcon>("CostMaterial/QualityIcon"),
            Widget<&V::icon>("CostMaterial/QualityIcon/Icon"),
            Widget<&V::plus>("CostMaterial/QualityIcon/Plus"),
            Widget<&V::curCount>("CostMaterial/QualityIcon/CurCount"),
            Widget<&V::btnMake>("BtnMake"),
            Widget<&V::desc>("Desc"),
        };
    }

    std::int32_t willExchangePoint = 1;
    std::int32_t costItemId = 0;
    std::vector<std::string> exchangeArr;
    std::int32_t maxExchangePoint = 0;
    std::int32_t costItemNum = 0;

    // The price of the genre point with the 0-based overall index n: the list's entry, 0 past the
    // list (and for an entry that is no number).
    static std::int32_t PriceOf(const std::vector<std::string>& prices, std::int32_t n);
    // The price of k points after `exchanged` were bought: 0 for k below 1.
    static std::int32_t PriceOfNext(const std::vector<std::string>& prices, std::int32_t exchanged,
                                    std::int32_t k);

    using DeclaredView::Show;
    // Activates the panel and fills it from the model (the count back at 1).
    void Show();
    void Hide();
    bool IsShown() const;
    // The count and the item's counts; blocks the exchange button when the bag lacks the price,
    // the cap is reached or the count is below 1.
    void UpdateExchangePointDesc();
    bool IsBlocked() const { return blocked_; }

    void BtnDecreaseOnClick();
    void BtnIncreaseOnClick();
    void BtnMaxOnClick();
    void BtnMakeOnClick();
    void CostItemOnClick();

protected:
    void Awake() override;

private:
    std::int32_t Exchanged() const;
    std::int32_t Owned() const;
    std::int32_t Price(std::int32_t k) const;
    void ShowCount();

    bool blocked_ = true;
};
