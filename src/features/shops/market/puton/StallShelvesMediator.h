#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/model/IDataModel.h"
#include "core/records/NewItemPo.h"
#include "features/shops/market/StallRequests.h"
#include "features/shops/market/StallTaxTable.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}  // namespace host
class ResourcePointProxy;
class StallProxy;
class StallShelvesView;

// The put-on-sale child of the market window: prices a bag item for the own booth within the
// server's recommendation (or freely, for items without one), shows the total, the copper fee
// and the tax it will pay, and sends the put-on; for listed goods it shows them and takes them
// off. The fee decides only whether the exchange opens first: the request carries neither.
class StallShelvesMediator : public host::TableMediator<StallShelvesMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "StallShelvesMediator";
    // The keypad's source name this window opens it with and hears it by.
    static constexpr const char* kKeyboardSource = "StallShelvesView";
    static constexpr std::int32_t kCopper = 100002;
    static constexpr std::int32_t kSilverIngot = 100003;
    static constexpr std::int32_t kGoldIngot = 100004;
    static constexpr std::int32_t kMaxQuantity = 30;

    StallShelvesMediator();
    ~StallShelvesMediator() override;
    static host::InterestTable<StallShelvesMediator> Interests();

    // The listing fee in copper of a quantity at a unit price in the currency: the value, a
    // hundredfold for gold ingots, within 1000 and 100000.
    static std::int32_t Fee(std::int32_t price, std::int32_t quantity, std::int32_t priceItemId);
    // How far in percent the price lies from the recommendation, truncated; 0 without one (R <= 0).
    static std::int32_t Deviation(std::int32_t price, std::int32_t recommended);
    // The deviation as the recommendation label shows it after its caption.
    static std::string DeviationText(std::int32_t price, std::int32_t recommended);

    StallProxy* stallProxy = nullptr;
    PropShelvesOrOffVO nowShelvesVo;
    ResourcePointProxy* resourcePointProxy = nullptr;
    SendShelvesVO sendShelvesVo;
    bool isRecommendPrice = false;
    // Nothing sets it; the rate shown is the bracket's for every player.
    bool isVip = false;
    std::int32_t fee = 0;
    StallTaxTable taxRateByProfit;
    std::optional<NewItemPo> itemPo;
    std::optional<NewItemPo> pricePo;
    std::int32_t inputType = 0;
    std::int32_t lastKeyBoard = 0;

    // The recommendation arrived: the price, the fee, the tax and the other sellers' listings.
    void updateRecommendPrice();
    // One keypad key for the price or the quantity.
    void setPrice(std::int32_t key);
    void setCount(std::int32_t key);
    void changeShelvesUI();
    void shelvesBtnOnClick();
    // The put-on itself, once the fee is paid for.
    void buy();
    // The lowest free cell of the own booth; 1 when every cell is taken.
    std::int32_t getShelvesIdx() const;
    std::int32_t getTax(std::int32_t totalIncome) const { return taxRateByProfit.getTax(totalIncome); }

    void PriceUp();
    void PriceDown();
    void CountUp();
    void CountDown();

    // The first recommended price; none before the recommendation for this item arrived.
    std::optional<std::int32_t> Recommended() const;
    StallShelvesView* View() const { return view_.Get(); }
    // What the window is editing: "quantity=3 price=100 currency=100003 fee=1000 tax=15%
    // deviation=+0%" (no deviation for a free price), or "closed".
    std::string Describe() const;

    // The last record and the edits survive a role change.
    void Reset() override {}

private:
    void OnShow(const host::Notification& notification);
    void OnRecommendation();
    void OnKeyboard(const host::Notification& notification);

    void BindControls(StallShelvesView& view);
    void OnCurrency(std::int32_t priceItemId);
    void OpenKeyboard(std::int32_t type);
    void FillLeft(StallShelvesView& view);
    void ShowFee();
    void ShowTax();
    void DrawOtherProps();
    void Hide();
    // The price bounds of a bound price; the lowest unrounded, the highest truncated.
    float Lowest() const;
    std::int32_t Highest() const;
    std::int32_t FreeMax() const;
    std::int32_t FreeMin() const;
    std::int32_t Copper() const;

    host::Handle<StallShelvesView> view_;
    // Whether the recommendation of the item on screen has arrived since the window opened.
    bool recommended_ = false;
    bool taxRead_ = false;
    // The window may outlive this mediator: its controls reach it only through this.
    std::shared_ptr<StallShelvesMediator*> self_ = std::make_shared<StallShelvesMediator*>(this);
};
