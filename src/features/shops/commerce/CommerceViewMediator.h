#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/records/ItemVO.h"
#include "features/shops/CommerceData.h"
#include "features/shops/CommerceShopPo.h"
#include "features/shops/InsertionOrderMap.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class CommerceView;
class CommerceViewProxy;
namespace host {
class GameObject;
class Notification;
class Toggle;
}  // namespace host

// The chamber of commerce's page: the buy menu of categories, tabs and rows with the quota left
// and the server's price, the sell list of the bag items the chamber takes back, and the chosen
// row or item on the right with its count, price deviation, cost and trade button.
class CommerceViewMediator : public host::TableMediator<CommerceViewMediator> {
public:
    static constexpr const char* NAME = "CommerceViewMediator";
    static constexpr const char* kKeyboardSource = "商会";

    CommerceViewMediator();
    ~CommerceViewMediator() override;
    static host::InterestTable<CommerceViewMediator> Interests();

    CommerceViewProxy* mCommerceViewProxy = nullptr;
    std::int32_t curIndex = 0;
    std::int32_t curIndex_Tab = 0;
    std::int32_t curIndex_Tab_Type = 0;
    std::int32_t curIndex_ID = 0;
    std::shared_ptr<const CommerceShopPo> curCommerceShopPo;
    CommerceData curCommerceData;
    std::shared_ptr<const CommerceShopPo> curCommerceShopPo_Sell;
    float Layout_Height = 0;
    InsertionOrderMap<std::int32_t, host::Handle<host::Toggle>> Dic_ID_Toggle;
    InsertionOrderMap<std::int32_t, InsertionOrderMap<std::int32_t, host::Handle<host::Toggle>>>
        Dic_Type_Tab_Toggle;
    std::int32_t m_id = -1;
    std::vector<ItemVOPtr> List_ItemVO;
    ItemVOPtr curItemVO;
    std::int32_t mBuyNum = 0;
    std::int32_t mSmallKeyNum = 0;
    bool isBuy = true;

    CommerceView* mCommerceView() const { return view_.Get(); }

    // The price's distance from the reference, as the page shows it: "+20%" green, "-20%" dark
    // green, "0%" in the caption colour.
    static std::string PricePercent(std::int32_t price, std::int32_t reference);

    // The right side's controls and the keypad, as the page's buttons run them.
    void OnDecrease();
    void OnPlus();
    void OnPlusMax();
    void OnMain();
    void OnKey(std::int32_t key);
    void SelectSellIndex(std::int32_t index);

private:
    void Proxy();
    void OnOpen(const std::vector<std::any>& body);
    void OnGetBuy();
    void OnSellItem(const ItemVOPtr& item);
    void OnKeyboard(const host::Notification& notification);
    void OnLeftNum(const std::vector<std::any>& body);
    void OnAny() { Proxy(); }

    void TabSwitch(std::int32_t index, bool on);
    void BuildBuyMenu();
    void TypeToggle(std::int32_t type, bool on);
    void TabToggle(std::int32_t type, std::int32_t tab, bool on);
    void RebuildItems();
    void ItemChoice(std::int32_t rowId, bool on);
    void ShowBuyRow();
    void ShowSellItem(const ItemVOPtr& item);
    void DrawRow(const CommerceShopPo& row);
    void BuildSellList();
    void CountUpdate(bool tip = true);
    void Limit(bool tip);
    void DrawCost();
    std::int32_t LeftToBuy() const;
    std::int32_t LeftToSell() const;
    const CommerceShopPo* Row() const;

    host::Handle<CommerceView> view_;
    std::vector<host::Handle<host::GameObject>> built_;
    std::vector<host::Handle<host::GameObject>> cells_;
    std::shared_ptr<CommerceViewMediator*> self_;
};
