#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/model/IDataModel.h"
#include "features/shops/market/StallTaxTable.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}  // namespace host
class StallProfitView;
class StallProxy;

// The market window's income child: the sales of the own booth as the server last listed them,
// the totals per currency after the tax of the player's income bracket, and the collection.
class StallProfitMediator : public host::TableMediator<StallProfitMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "StallProfitMediator";
    static constexpr std::int32_t kSilverIngot = 100003;
    static constexpr std::int32_t kGoldIngot = 100004;

    StallProfitMediator();
    ~StallProfitMediator() override;
    static host::InterestTable<StallProfitMediator> Interests();

    // A total after the tax in percent, as the window shows it: single precision, at most seven
    // significant digits ("850", "283.05").
    static std::string AfterTax(std::int64_t total, std::int32_t tax);

    StallProxy* stallProxy = nullptr;
    StallTaxTable taxRateByProfit;
    // The sums of price times quantity, in 64 bits: long income lists pass the int32 range.
    std::int64_t goldNum = 0;
    std::int64_t goldIngotNum = 0;

    std::int32_t getTax(std::int32_t profit) const { return taxRateByProfit.getTax(profit); }
    void updateProfitView();
    void OnCollect();
    StallProfitView* View() const { return view_.Get(); }

    // Nothing of it belongs to the role.
    void Reset() override {}

private:
    void OnShow(const host::Notification& notification);
    void OnUpdate();
    void Hide();

    host::Handle<StallProfitView> view_;
    bool taxRead_ = false;
    // The window may outlive this mediator: its buttons reach it only through this.
    std::shared_ptr<StallProfitMediator*> self_ = std::make_shared<StallProfitMediator*>(this);
};
