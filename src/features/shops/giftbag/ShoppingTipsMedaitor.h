#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/shops/giftbag/DataTips.h"
#include "features/shops/giftbag/LimitShopPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}
class ShoppingProxy;
class ShoppingTipsView;

// The gift-bag popup: one bag's contents, limit and price. A buy that the two gold currencies
// cover goes to the gift-bag page; one they do not opens the trade hub's recharge page instead.
// The popup lives only while shown.
class ShoppingTipsMedaitor : public host::TableMediator<ShoppingTipsMedaitor> {
public:
    static constexpr const char* NAME = "ShoppingTipsMedaitor";
    static constexpr std::int32_t kGoldIngot = 100004;
    static constexpr std::int32_t kJade = 100005;
    static constexpr std::int32_t kRechargePage = 4;

    ShoppingTipsMedaitor();
    ~ShoppingTipsMedaitor() override;
    static host::InterestTable<ShoppingTipsMedaitor> Interests();

    ShoppingTipsView* mypanel() const { return view_.Get(); }
    std::int32_t id = 0;
    std::vector<LimitShopPo> po;
    std::optional<LimitShopPo> po1;
    std::int32_t CurBuy = 0;
    std::int32_t LimitBuy = 0;
    std::vector<std::shared_ptr<DataTips>> listData;
    ShoppingProxy* proxy = nullptr;

    // The popup's controls.
    void OnBuy();
    void Close();

private:
    void OnOpen(const host::Notification& notification);
    void OnUpdate(const host::Notification& notification);
    void Ready(ShoppingTipsView& view, std::int32_t bag);
    void Draw(std::int32_t bag);

    host::Handle<ShoppingTipsView> view_;
    std::shared_ptr<ShoppingTipsMedaitor*> self_;
};
