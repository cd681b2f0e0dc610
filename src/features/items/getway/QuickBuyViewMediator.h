#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/NewItemPo.h"
#include "features/items/getway/QuickBuyVO.h"
#include "features/shops/CommerceShopPo.h"
#include "features/shops/RmbShopPo.h"
#include "features/shops/ScoreShopPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}  // namespace host
class CommerceViewProxy;
class QuickBuyView;
class ResourcePointProxy;
class ShopViewProxy;
class StoreProxy;

// Quick buy: one page per source of a missing item that the tuning parameter 474 enables (score
// shops, the chamber of commerce, the two malls); the player picks the count and buys on the spot,
// and a purchase answer closes the window.
class QuickBuyViewMediator : public host::TableMediator<QuickBuyViewMediator> {
public:
    static constexpr const char* NAME = "QuickBuyViewMediator";
    static constexpr std::int32_t kWaysParam = 474;
    static constexpr std::int32_t kNoviceFirstPage = 58;
    static constexpr const char* kKeyboardSource = "QuickBuy";

    QuickBuyViewMediator();
    ~QuickBuyViewMediator() override;
    static host::InterestTable<QuickBuyViewMediator> Interests();

    // Keeps the ways that parameter 474 names (whole ids) and opens the window on them; nothing
    // when none is left.
    static void ResetForTests();
    static void getWaysIdByStr(std::int32_t buyItemId, std::int32_t buyNum, const std::string& getWaysIdStr);
    // The way list of the last getWaysIdByStr; emptied by a hide.
    static const std::vector<std::int32_t>& List() { return list; }
    static std::string GetWayName(std::int32_t way);

    void Hide();
    void UpdateView(std::int32_t way);
    void OnDecrease();
    void OnIncrease();
    void OnMax();
    void OnShowKeyboard();
    void OnKey(std::int32_t key);
    void OnBuy();
    void OnLeft();
    void OnRight();

    QuickBuyView* View() const { return view_.Get(); }

    std::int32_t curPageIndex = 0;
    std::int32_t buyItemId = 0;
    std::int32_t buyNum = 1;
    std::vector<std::int32_t> getWays;
    std::map<std::int32_t, ScoreShopPo> scoreShopGetWaysDic;
    std::int32_t wayId = 0;
    std::int32_t cuyBuyItemCount = 1;
    std::int32_t tempCurBuyItemCount = 0;
    std::optional<ScoreShopPo> scoreShopPo;
    std::optional<CommerceShopPo> commerceShopPo;
    std::optional<RmbShopPo> rmbShopPo;
    std::optional<NewItemPo> buyItemPo;
    bool isNotMoney = false;
    bool isNotEnoughHistory = false;

    ShopViewProxy* shopViewProxy = nullptr;
    StoreProxy* sp = nullptr;
    CommerceViewProxy* commerceViewProxy = nullptr;
    ResourcePointProxy* rpp = nullptr;

private:
    // The source of a page: its price of one, the buys left, the most of one purchase, what the
    // player owns of its currency and that currency.
    struct Source {
        std::int32_t price = 0;
        std::int32_t quota = 0;
        std::int32_t oneTimeMax = 0;
        std::int64_t owned = 0;
        std::int32_t resourceType = 0;
        std::int32_t limitType = 0;
    };

    void OnShow(const QuickBuyVO& vo);
    void OnHideAsked();
    void OnExchanged();
    void OnKeyboard(const host::Notification& notification);
    void Ready(QuickBuyView& view);
    void Bind(QuickBuyView& view);
    // The row of the way's source for the item, set as the page's row; false when it has none.
    bool TakeRow(std::int32_t way);
    std::optional<Source> SourceOfPage() const;
    std::int64_t Owned(std::int32_t resourceType) const;
    // The services, as fetched at construction or else from the current facade.
    ShopViewProxy* Shops() const;
    StoreProxy* Mall() const;
    CommerceViewProxy* Commerce() const;
    ResourcePointProxy* Points() const;
    void SetMoneyValue(std::int64_t owned, std::int64_t needed);
    void ShowCount();
    // Shows the count and the price of it against what is owned.
    void CountChanged();
    void DrawCurrentPage();
    void SayPage() const;

    static inline std::vector<std::int32_t> list;

    host::Handle<QuickBuyView> view_;
    std::shared_ptr<QuickBuyViewMediator*> self_;
};
