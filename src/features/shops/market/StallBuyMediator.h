#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/shops/SendBuyStallPropVO.h"
#include "features/shops/market/StallBuyView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class ResourcePointProxy;
struct NewItemPo;
namespace host {
class Button;
class Notification;
}  // namespace host

// The market's buy window: how many of one offer of another booth to buy, within its stock; a
// buy checks the bag, the offer's publicity and the balance, then asks for confirmation, buys at
// once, or offers the currency exchange for the silver ingots missing.
class StallBuyMediator : public host::TableMediator<StallBuyMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "StallBuyMediator";
    static constexpr const char* kKeyboardSource = "StallBuyView";
    static constexpr std::int32_t kSilverIngot = 100003;
    static constexpr std::int32_t kGoldIngot = 100004;
    // Costs from which a purchase asks for confirmation.
    static constexpr std::int64_t kGoldConfirm = 100;
    static constexpr std::int64_t kSilverConfirm = 10000;

    StallBuyMediator();
    ~StallBuyMediator() override { *self_ = nullptr; }
    static host::InterestTable<StallBuyMediator> Interests();

    const NewItemPo* itemPo = nullptr;
    const NewItemPo* pricePo = nullptr;
    SendBuyStallPropVO sendBuyPropVo;
    ResourcePointProxy* resourcePointProxy = nullptr;
    std::int64_t totalPrice = 0;
    std::int32_t lastKeyBoard = 0;

    StallBuyView* view() const { return view_.Get(); }
    void Reset() override {}

    // The purchase once the balance is known to suffice: confirmed first when it costs much.
    void Buy();
    // The window's offer as text while it is shown: quantity, unit price, total and stock.
    void Dump(std::ostream& out) const;

private:
    void OnShow(const std::vector<std::any>& body);
    void OnKeyboard(const host::Notification& notification);
    void localizationView();
    void updateUI();
    void Reduce();
    void AddOne();
    void Max();
    void buyBtnOnClick();
    void Hide();
    std::int32_t Balance() const;
    std::int64_t Cost() const;

    host::Handle<StallBuyView> view_;
    // The window may outlive this mediator: its buttons reach it only through this.
    std::shared_ptr<StallBuyMediator*> self_ = std::make_shared<StallBuyMediator*>(this);
};
