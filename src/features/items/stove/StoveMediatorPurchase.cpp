// The stove page's material purchase: a plan of what the missing materials cost in the chamber of
// commerce, the mall and the player market, the dialog that names the price, and the purchase.

#include <algorithm>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/stove/StoveMediator.h"
#include "features/items/stove/StoveProxy.h"
#include "features/items/stove/StoveView.h"
#include "features/shops/CommerceShopPo.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/RmbShopPo.h"
#include "features/shops/SendBuyStallPropVO.h"
#include "features/shops/StoreProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/VipProxy.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"

using N = NotificationConstant;

namespace {

// The four currencies a plan can be priced in. The sums' field names are one zero shorter than
// these ids: needCurrency10002 adds up currency 100002, and so on to 100005. QueryCurrency also
// passes these ids to ItemName, so they serve as item table ids as well.
constexpr std::int32_t kCopper = 100002;
constexpr std::int32_t kSilverIngot = 100003;
constexpr std::int32_t kGoldIngot = 100004;
constexpr std::int32_t kJade = 100005;

// Callers test the result for null before they read the row.
const NewItemPo* ItemRow(std::int32_t itemId) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

// An id without a table row shows as its number, so tips and log lines still have something to
// print.
std::string ItemName(std::int32_t itemId) {
    const NewItemPo* row = ItemRow(itemId);
    return row ? row->name : std::to_string(itemId);
}

// Without the bag's model this gives 0, so queryBuyMaterial would count the full need as missing.
std::int32_t BagCount(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

// The first mall row of the item; none.
const RmbShopPo* MallRow(std::int32_t itemId) {
    // Table order decides when an item has several mall rows. Planning, pricing and buying all
    // come through here, so the three work on the same row.
    for (const RmbShopPo& row : StaticDataManager::Instance().GetStaticData<RmbShopPo>())
        if (row.itemId == itemId) return &row;
    return nullptr;
}

const CommerceShopPo* CommerceRow(std::int32_t itemId) { return CommerceViewProxy::GetPOByItemID(itemId); }

// The buy quota left in the chamber of commerce; none without its model.
std::int32_t CommerceLeft(std::int32_t itemId) {
    const CommerceViewProxy* commerce = CommerceViewProxy::Current();
    return commerce ? commerce->GetLeftNumByItemID(true, itemId) : 0;
}

// The server's current price of the row once it told one, else the table's.
std::int64_t CommercePrice(const CommerceShopPo& row) {
    const CommerceViewProxy* commerce = CommerceViewProxy::Current();
    return commerce ? commerce->GetPriceByID(row.id) : row.price;
}

// Takes the id of the mall row, not of the item. Without the store's model it gives 0, which is
// never above a lack, so the item is not planned for the mall.
std::int32_t MallLeft(std::int32_t rowId) {
    const StoreProxy* store = StoreProxy::Current();
    return store ? store->GetResidueNum(0, rowId) : 0;
}

// Without the model the balance is 0, so QueryCurrency turns down a plan with a positive sum.
std::int64_t Balance(std::int32_t currency) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(currency) : 0;
}

std::string CurrencyName(std::int32_t currency) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // Both a missing model and a currency without a name end in the bare number.
    const std::optional<std::string> name = points ? points->getPointName(currency) : std::nullopt;
    return name.value_or(std::to_string(currency));
}

// The text without blanks at either end.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // A text of blanks only would otherwise pass npos to substr as the start, which throws.
    if (first == std::string::npos) return {};
    // For two blanks, "ab" and one blank, the first index is 2 and the last 3, so 3 - 2 + 1 = 2
    // characters are kept.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Builds a list such as [A],[B] in place. It adds to what is there, so the caller must begin with
// an empty string.
void AppendName(std::string& names, std::int32_t itemId) {
    if (!names.empty()) names += ",";
    names += "[" + ItemName(itemId) + "]";
}

}  // namespace

// AddToSum only ever adds, so the sums must be zeroed before a plan is priced, or the last plan's
// cost would be counted again.
void StoveMediator::ClearSums() {
    needCurrency10002 = 0;
    needCurrency10003 = 0;
    needCurrency10004 = 0;
    needCurrency10005 = 0;
}

void StoveMediator::AddToSum(std::int32_t currency, std::int64_t amount) {
    switch (currency) {
        case kCopper:
            needCurrency10002 += amount;
            break;
        case kSilverIngot:
            needCurrency10003 += amount;
            break;
        case kGoldIngot:
            needCurrency10004 += amount;
            break;
        case kJade:
            needCurrency10005 += amount;
            break;
        default:
            break;
    }
}

void StoveMediator::AutoAddToggleChanged(bool on) {
    autoAdd = on;
    host::UserLines::Say(std::string("stove: automatic fill ") + (on ? "on" : "off"));
    if (!on) return;
    // Switching on holds only if the VIP check passes. A missing facade or VIP model counts as a
    // refusal.
    VipProxy* vip = host::Facade::Current() ? host::Facade::Current()->RetrieveProxy<VipProxy>() : nullptr;
    if (vip && vip->VipDetect(kAutoAddVipFunction, true)) return;
    // Turning the toggle off again calls this once more, which clears the flag.
    if (StoveView* view = View())
        view->AutoAddToggle->SetIsOn(false);
    else
        autoAdd = false;
}

// Sorts each material the bag lacks into at most one of three lists, trying the chamber of
// commerce, then the mall, then the market. An item that fits none is left out of the plan.
// Nothing is sent or priced here; UpdateOneKey and SendBuyMaterial read the lists later.
void StoveMediator::queryBuyMaterial() {
    StoveProxy* stove = Stove();
    if (!stove) return;
    stove->CommerceBuyMateralList.clear();
    stove->MallBuyMateralList.clear();
    stove->StallBuyMateralList.clear();
    // The market's offers belong to the previous plan, so they go together with it.
    stove->StallCanBuyList.clear();
    for (const StoveIDandCount& need : materialList) {
        const std::int32_t owned = BagCount(need.itemId);
        if (owned >= need.itemCount) continue;
        // With 5 needed and 2 in the bag the lack is 3. The check above keeps it at 1 or more.
        const std::int32_t lack = need.itemCount - owned;
        const NewItemPo* row = ItemRow(need.itemId);
        // The ways are looked for as text anywhere in the column: "17" holds "7".
        const std::string ways = row ? row->getWay : std::string();
        // The quota has to be greater than the lack: for a lack of 3, a quota of 4 plans the
        // purchase here, while 3 moves on to the mall test, which compares the same way.
        if (ways.find(kCommerceWay) != std::string::npos && CommerceRow(need.itemId) &&
            CommerceLeft(need.itemId) > lack) {
            stove->CommerceBuyMateralList.push_back({need.itemId, lack});
        } else if (const RmbShopPo* mall = MallRow(need.itemId);
                   ways.find(kMallWay) != std::string::npos && mall && MallLeft(mall->id) > lack) {
            stove->MallBuyMateralList.push_back({need.itemId, lack});
        } else if (ways.find(kStallWay) != std::string::npos) {
            // No stock is checked for the market at this point; UpdateOneKey learns from the
            // offers in StallCanBuyList what can be had.
            stove->StallBuyMateralList.push_back({need.itemId, lack});
        }
    }
    host::UserLines::Say("stove: purchase plan commerce " +
                         std::to_string(stove->CommerceBuyMateralList.size()) + ", mall " +
                         std::to_string(stove->MallBuyMateralList.size()) + ", market " +
                         std::to_string(stove->StallBuyMateralList.size()));
}

void StoveMediator::OneKeyAddBtnOnClick() {
    StoveView* view = View();
    StoveProxy* stove = Stove();
    if (!view || !stove) return;
    // Marks the fill as asked for by hand, which makes UpdateOneKey show the dialog even while the
    // automatic fill is on.
    oneKeyAdd = true;
    if (view->CanOpen) {
        PopTips::ShowPopTips("无需添加材料");
        return;
    }
    queryBuyMaterial();
    // With nothing planned for the market there is no offer to ask for, so the plan can be priced
    // at once.
    if (stove->StallBuyMateralList.empty()) {
        UpdateOneKey();
        return;
    }
    stove->SendOneKeyAddInquiry(stove->StallBuyMateralList);
    SetShown(view->OneKeyAddMask, true);
}

// The counterpart of the button. It clears oneKeyAdd, so that UpdateOneKey buys without the dialog
// while autoAdd is on, and it sends the inquiry even when the market list is empty.
void StoveMediator::AutoFill() {
    StoveView* view = View();
    StoveProxy* stove = Stove();
    if (!view || !stove) return;
    oneKeyAdd = false;
    queryBuyMaterial();
    host::UserLines::Say("stove: the automatic fill asks the market");
    stove->SendOneKeyAddInquiry(stove->StallBuyMateralList);
    SetShown(view->OneKeyAddMask, true);
}

void StoveMediator::UpdateOneKey() {
    StoveView* view = View();
    StoveProxy* stove = Stove();
    ItemProxy* items = ItemProxy::Current();
    if (!view || !stove) return;
    // Counts plan entries, not units: two commerce entries and one market entry ask the bag about
    // 3, whatever their counts.
    const std::size_t planned = stove->CommerceBuyMateralList.size() + stove->MallBuyMateralList.size() +
                                stove->StallBuyMateralList.size();
    if (!items || !items->canPutinBackpack(static_cast<std::int32_t>(planned))) {
        SetShown(view->OneKeyAddMask, false);
        return;
    }
    ClearSums();
    // As a lambda, a return on a missing row ends only the pricing, not the whole method.
    const auto price = [&]() {
        for (const StoveIDandCount& entry : stove->CommerceBuyMateralList) {
            const CommerceShopPo* row = CommerceRow(entry.itemId);
            if (!row) {
                DebugUtil::log("CommerceShopPo表中没有这个道具，id=" + std::to_string(entry.itemId),
                               DebugUtil::ERROR);
                return;
            }
            const std::int64_t unit = CommercePrice(*row);
            AddToSum(row->resourceType, unit * entry.itemCount);
        }
        for (const StoveIDandCount& entry : stove->MallBuyMateralList) {
            const RmbShopPo* row = MallRow(entry.itemId);
            if (!row) {
                DebugUtil::log("RmbShopPo表中没有这个道具，id=" + std::to_string(entry.itemId),
                               DebugUtil::ERROR);
                return;
            }
            // Widened before the multiplication, so a price of 50000 times 50000 pieces gives
            // 2500000000, which 32 bits could not hold.
            AddToSum(row->resourceType, std::int64_t{row->price} * entry.itemCount);
        }
        lackMaterial.clear();
        for (const StallCanBuyVo& offer : stove->StallCanBuyList) {
            // An offer falls into one of three cases: a booth with goods adds its price, a booth
            // without goods is only logged, and no booth puts the item's name on the sold-out
            // list.
            if (offer.have && offer.stallVo && !offer.stallVo->stallPropList.empty()) {
                // One price a booth, whatever the count bought there.
                needCurrency10003 += offer.stallVo->stallPropList.front().price;
            } else if (offer.have) {
                DebugUtil::log("服务器发来的摆摊道具有问题，该摊位并没有商品！", DebugUtil::ERROR);
            } else {
                AppendName(lackMaterial, offer.itemId);
            }
        }
    };
    price();
    std::string spend = "补齐剩余材料，需要";
    // Only currencies with a positive sum are named. With 500 copper and 20 jade the text lists
    // those two and skips both ingots.
    if (needCurrency10002 >= 1) spend += std::to_string(needCurrency10002) + "铜钱";
    if (needCurrency10003 >= 1) spend += std::to_string(needCurrency10003) + CurrencyName(kSilverIngot);
    if (needCurrency10004 >= 1) spend += std::to_string(needCurrency10004) + CurrencyName(kGoldIngot);
    if (needCurrency10005 >= 1) spend += std::to_string(needCurrency10005) + CurrencyName(kJade);
    view->SpendMsg->text = spend;
    const bool anySum =
        needCurrency10002 != 0 || needCurrency10003 != 0 || needCurrency10004 != 0 || needCurrency10005 != 0;
    SetShown(view->SpendMsg, anySum);
    view->LackMsg->SetMarkup(
        host::Markup::Own("<color=#ca0f31>其中" + lackMaterial + "市面上已售罄！</color>"));
    SetShown(view->LackMsg, !Trimmed(lackMaterial).empty());
    // The automatic path ends here: the purchase goes out directly and the dialog stays closed. A
    // click on the button set oneKeyAdd and so goes on to the dialog.
    if (autoAdd && !oneKeyAdd) {
        SendBuyMaterial();
        return;
    }
    SetShown(view->OneKeyAddTip, true);
    host::UserLines::Say("stove: one-key fill dialog: " + (anySum ? spend : std::string("nothing to pay")) +
                         (Trimmed(lackMaterial).empty() ? "" : "; sold out: " + lackMaterial));
}

// Tests the balances against the sums UpdateOneKey left behind and names the first currency that
// falls short. Only jade may be topped up from another currency.
bool StoveMediator::QueryCurrency() {
    const SystemParamPo* rule =
        StaticDataManager::Instance().GetStaticData<SystemParamPo>(kCurrencyRuleParam);
    // A missing rule row counts like any value other than "1": silver ingots then stand in for
    // jade.
    const std::int32_t x = rule && rule->param == "1" ? kGoldIngot : kSilverIngot;
    // What the plan already spends of the substitute cannot also pay for jade. Needing 100 jade
    // with 60 owned, and holding 70 gold ingots of which 20 are planned, gives 60 + 50 = 110 and
    // passes; with 50 gold ingots it is 60 + 30 = 90 and fails.
    const std::int64_t sumX = x == kGoldIngot ? needCurrency10004 : needCurrency10003;
    std::int32_t failing = 0;
    if (Balance(kCopper) < needCurrency10002)
        failing = kCopper;
    else if (Balance(kSilverIngot) < needCurrency10003)
        failing = kSilverIngot;
    else if (Balance(kGoldIngot) < needCurrency10004)
        failing = kGoldIngot;
    else if (Balance(kJade) + (Balance(x) - sumX) < needCurrency10005)
        failing = kJade;
    if (failing == 0) return true;
    PopTips::ShowPopTips(ItemName(failing) + "不足！");
    return false;
}

// Needs the lists of queryBuyMaterial and the sums of UpdateOneKey. Each entry goes out as its own
// request, in the order commerce, mall, market.
void StoveMediator::SendBuyMaterial() {
    StoveView* view = View();
    StoveProxy* stove = Stove();
    if (!view || !stove) return;
    // Lowered before the money check, so the mask also goes away when the purchase is refused.
    SetShown(view->OneKeyAddMask, false);
    if (!QueryCurrency()) return;
    for (const StoveIDandCount& entry : stove->CommerceBuyMateralList) {
        const CommerceShopPo* row = CommerceRow(entry.itemId);
        if (!row) {
            DebugUtil::log("CommerceShopPo表中没有这个道具，id=" + std::to_string(entry.itemId),
                           DebugUtil::ERROR);
            // Stops the rest of the purchase; requests sent for earlier entries stay sent.
            return;
        }
        host::UserLines::Say("stove: buys " + ItemName(entry.itemId) + " x" +
                             std::to_string(entry.itemCount) + " in the chamber of commerce");
        // The request names the shop's row id, not the item id.
        NotifyFacade(N::COMMERCETOTALVIEW_SEND_BUY, std::vector<std::int32_t>{row->id, entry.itemCount});
    }
    for (const StoveIDandCount& entry : stove->MallBuyMateralList) {
        const RmbShopPo* row = MallRow(entry.itemId);
        if (!row) {
            DebugUtil::log("RmbShopPo表中没有这个道具，id=" + std::to_string(entry.itemId), DebugUtil::ERROR);
            return;
        }
        host::UserLines::Say("stove: buys " + ItemName(entry.itemId) + " x" +
                             std::to_string(entry.itemCount) + " in the mall");
        StoreProxy* store = StoreProxy::Current();
        if (!store) return;
        // The request carries the count in 16 bits; a plan never lacks that many.
        store->RequestStoreDeal(0, row->id, static_cast<std::int16_t>(std::min(entry.itemCount, 32767)));
    }
    std::string soldOut;
    for (const StallCanBuyVo& offer : stove->StallCanBuyList) {
        if (offer.have && offer.stallVo && !offer.stallVo->stallPropList.empty()) {
            const StallPropVO& good = offer.stallVo->stallPropList.front();
            // The offer does not supply the count, so it is looked up in the market plan by item
            // id; 1 stands if the plan has no such item.
            std::int32_t quantity = 1;
            for (const StoveIDandCount& planned : stove->StallBuyMateralList)
                if (planned.itemId == offer.itemId) {
                    quantity = planned.itemCount;
                    break;
                }
            host::UserLines::Say("stove: buys " + ItemName(offer.itemId) + " x" + std::to_string(quantity) +
                                 " from the booth of " + offer.stallVo->name);
            SendBuyStallPropVO buy;
            buy.roleId = offer.stallVo->roleId;
            buy.idx = good.idx;
            buy.itemId = good.itemId;
            buy.quantity = quantity;
            NotifyFacade(N::SEND_STALL_BUY, buy);
        } else if (!offer.have && autoAdd) {
            AppendName(soldOut, offer.itemId);
        }
    }
    if (autoAdd) {
        // The automatic path showed no dialog with the sold-out names, so a tip tells them here.
        if (!soldOut.empty()) PopTips::ShowPopTips(soldOut + "市面上已售罄！");
        ClearSums();
    }
}

// Closes the dialog and the mask only; the plan and its sums stay as they are.
void StoveMediator::HideOneKeyTip() {
    StoveView* view = View();
    if (!view) return;
    SetShown(view->OneKeyAddTip, false);
    SetShown(view->OneKeyAddMask, false);
}
