#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/shops/RmbShopPo.h"
#include "features/shops/mall/MoonShopPo.h"
#include "features/shops/mall/StoreSubPage.h"
#include "features/shops/mall/Store_State.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class StoreProxy;
class StoreView;
namespace host {
class Notification;
class Proxy;
}  // namespace host

// The mall page of the trade hub: the gold, silver and month-card lists, the selected row's
// detail, the count within the per-purchase maximum, the period limit and its VIP extra, and the
// purchase once the bag, the limit and the balance allow it. Every purchase answer, from here or
// from another screen, is passed on to the other shops.
class StoreViewMediator : public host::TableMediator<StoreViewMediator> {
public:
    static constexpr const char* NAME = "StoreViewMediator";
    static constexpr const char* kKeyboardSource = "ShangChengView";

    StoreViewMediator();
    ~StoreViewMediator() override;
    static host::InterestTable<StoreViewMediator> Interests();

    std::int32_t isMouthStore = 0;
    std::int32_t curOneTimeMaxNum = 0;
    std::int32_t curLimitNum = 0;
    std::int32_t curNum = 0;
    std::int32_t tempNum = 0;
    std::int32_t curPrice = 0;
    std::int32_t curId = 1;
    std::int32_t moonCurId = 0;
    bool isSelectRmbShop = false;
    std::int32_t curBuyNum = 0;
    std::int32_t havaMouthCard = 0;
    std::int32_t curResourceType = 0;
    std::int32_t poLimitType = 0;
    std::int32_t roleLevel = 0;
    // The models the page reads; the month card's is the welfare's, asked through the shops' seams.
    host::Proxy* roleProxy = nullptr;
    StoreProxy* proxy = nullptr;
    host::Proxy* shopProxy = nullptr;
    host::Proxy* monthCardProxy = nullptr;
    std::vector<std::shared_ptr<Store_State>> listGold;
    std::vector<std::shared_ptr<Store_State>> listSilver;
    std::vector<std::shared_ptr<Moon_Store_State>> listMoon;
    std::shared_ptr<const RmbShopPo> rmbpo;
    std::shared_ptr<const MoonShopPo> moonpo;

    StoreView* mStoreView() const { return view_.Get(); }

    // The first mall row of the item in that currency, or nullptr.
    static const RmbShopPo* getRMBShopByItemId(std::int32_t itemId, std::int32_t resourceType);
    // The tab of the first row that sells the item: silver for bound silver, else gold.
    static StoreSubPage getSubPageByShopId(std::int32_t itemId);
    void resetPageParam();
    // The row of the first selected cell, else of the first cell, else nullptr.
    static const RmbShopPo* getSelectItem(const std::vector<std::shared_ptr<Store_State>>& list);

    // The count controls and the buy button, as the page's buttons and keypad run them.
    void OnMinus();
    void OnPlus();
    void OnMax();
    void OnKey(std::int32_t key);
    void BuyShop();
    // The tabs, as their toggles switch on.
    void OnGoldTab();
    void OnSilverTab();
    void OnMoonTab();
    // A click on a cell of a list.
    void OnCellClick(const Store_State* cell, StoreSubPage page);
    void OnMoonCellClick(const Moon_Store_State* cell);

private:
    void OnStoreOpen(const std::vector<std::any>& body);
    void OnShowStore();
    void OnStoreDeal();
    void OnKeyboard(const host::Notification& notification);
    void OnExchangeSuc();

    void BuildList(std::int32_t currency);
    void BuildMoonList();
    void SetCaptions();
    void InitCommodity(StoreSubPage page);
    void FillCurrencyBar(StoreSubPage page);
    void initStoreSelect(StoreSubPage page, std::int32_t itemId);
    void ScrollTo(StoreSubPage page, std::int32_t itemId);
    void SelectChage(const RmbShopPo* po, StoreSubPage page);
    void MoonSelectChange(const MoonShopPo* po);
    void StoreDeal(std::int32_t id);
    void RefreshPrice(std::int32_t num, StoreSubPage page);
    void ShowSoldOut(bool soldOut, bool moon);
    void DrawItem(std::int32_t itemId, StoreSubPage page);
    bool SoldOut() const;
    StoreSubPage Page() const;

    host::Handle<StoreView> view_;
    std::shared_ptr<StoreViewMediator*> self_;
};
