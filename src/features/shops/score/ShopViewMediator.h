#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/NewItemPo.h"
#include "features/shops/ScoreShopPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
class Toggle;
}  // namespace host
class ShopView;

// The score shops' window. It checks level, balance, cumulated total and buy limits before it
// raises a purchase; the server grants the goods and tells the new bought count. A shortage of
// copper or silver ingots at the balance the row was selected with goes to the exchange, which
// repeats the purchase once it has paid the gap.
class ShopViewMediator : public host::TableMediator<ShopViewMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "ShopViewMediator";
    // The keypad's requester tag.
    static constexpr const char* kKeyboardSource = "积分商店";
    static constexpr std::int32_t kCopper = 100002;
    static constexpr std::int32_t kSilverIngot = 100003;
    static constexpr std::int32_t kClanContribution = 100009;
    static constexpr std::int32_t kNoviceStep = 323;
    // A typed number stays within this many digits, so that it and its cost stay in range.
    static constexpr std::int32_t kTypedMax = 999999999;

    ShopViewMediator();
    ~ShopViewMediator() override;
    static host::InterestTable<ShopViewMediator> Interests();

    // The assistant topic of a tab position; empty past the sixth.
    static std::string TopicName(std::int32_t index);

    // Tab number to its rows in table order, the player's clan only.
    std::map<std::int32_t, std::vector<ScoreShopPo>> Dic_List_ScoreShop;
    std::map<std::int32_t, ScoreShopPo> Dic_ID_ScoreShop;
    std::map<std::int32_t, NewItemPo> Dic_NewItemPo;
    std::map<std::int32_t, host::Handle<host::Toggle>> Dic_ItemID_Item;
    std::map<std::int32_t, std::int32_t> Dic_CurrencyTotalValue;
    std::optional<ScoreShopPo> curScoreShopPo;
    std::optional<NewItemPo> curItemPo;
    std::int32_t CurIndex = 0;
    std::int32_t curBuyNum = 0;
    std::int32_t curCostNum = 0;
    std::int32_t curOwnNum = 0;
    std::int32_t curLimitNum = 0;
    std::int32_t shopStickId = 0;
    bool isTopShop = false;
    bool isBuy = false;
    std::int32_t mSmallKeyNum = 0;
    bool m_BInit = true;

    ShopView* View() const { return view_.Get(); }

    // The controls of the open window.
    void OnDecrease();
    void OnPlus();
    void OnPlusMax();
    void OnBuy();
    void OnClose();
    void OnSprite();
    void OnInput();
    void OnKey(std::int32_t key);
    void ShowTab(std::int32_t index);
    void SelectRow(std::int32_t id);

    // The tables are rebuilt at the next show; the cumulated totals stay.
    void Reset() override { m_BInit = true; }

private:
    void OnOpen(std::int32_t shop);
    void OnQuickBuy(const host::Notification& notification);
    void OnShopBuy(const host::Notification& notification);
    void OnPointCumulate(const host::Notification& notification);
    void OnKeyboard(const host::Notification& notification);
    void OnChangeScene();

    void Show(std::int32_t index);
    void Ready(ShopView& view, std::int32_t index);
    void BuildTables(ShopView& view);
    void FillCell(host::Toggle& cell, const ScoreShopPo& row);
    // Steps of a row's selection that a new cumulated total redoes: the buy button, the default
    // quantity and the condition refresh.
    void RefreshBuyState();
    void RefreshCondition();
    void WriteQuantity();
    std::int32_t Total(std::int32_t currency) const;
    std::string CurrencyName(std::int32_t currency) const;
    std::string ItemName(std::int32_t itemId) const;
    std::int32_t Level() const;
    std::int32_t Clan() const;

    host::Handle<ShopView> view_;
    std::shared_ptr<ShopViewMediator*> self_;
    // Tab numbers in the order they first appear in the table.
    std::vector<std::int32_t> tabOrder_;
};
