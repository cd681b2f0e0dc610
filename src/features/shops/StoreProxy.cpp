/*
 * Keeps the mall's bought counts, sends its requests and works out how many buys a row has left.
 * That figure joins three sources: the static tables give the limit, the two server lists give the
 * count bought, and VipProxy gives the extra. The month-card shop and the mall have separate
 * lists, so equal row ids in the two do not mix. ResponseStoreShow only announces the lists, so
 * they must be filled before it is called.
 */
#include "features/shops/StoreProxy.h"

#include <algorithm>
#include <limits>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/shops/ShopViewMessage.h"
#include "features/shops/storeMessage.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/VipProxy.h"
#include "ui/tips/ActivityIndicator.h"

StoreProxy::StoreProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

StoreProxy* StoreProxy::Current() { return host::Registered<StoreProxy>(); }

const RmbShopPo* StoreProxy::GetRmbShopPo(std::int32_t id) {
    const RmbShopPo* found = nullptr;
    // The scan has no early exit, which is what makes the last of several equal ids win. The
    // pointer returned leads into the static table, so the caller does not own it.
    for (const RmbShopPo& row : listRmb())
        if (row.id == id) found = &row;
    return found;
}

const std::vector<RmbShopPo>& StoreProxy::listRmb() {
    return StaticDataManager::Instance().GetStaticData<RmbShopPo>();
}

const MoonShopPo* StoreProxy::GetMoonShopPo(std::int32_t id) {
    const MoonShopPo* found = nullptr;
    for (const MoonShopPo& row : StaticDataManager::Instance().GetStaticData<MoonShopPo>())
        if (row.id == id) found = &row;
    return found;
}

void StoreProxy::ShowNetwork() {
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
}

void StoreProxy::HideNetwork() { ActivityIndicator::HideActivityIndicatorView(); }

// Uses the same opcode and record as ShopViewCommand's total request, so the answer is stored by
// ShopViewProxy and not here.
void StoreProxy::SendResoureType(std::int32_t index) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_POINT_CUMULATE, Message::PointCumulateRequestRecord{index}));
}

// With limitType 1, limitNum 10, 4 bought and a VIP extra of 2, the result is 10 + 2 - 4 = 8. With
// limitType 0 and oneTimeMaxNum 99 the 4 bought are ignored, giving 99 + 2 = 101.
std::int32_t StoreProxy::GetResidueNum(std::int32_t ismouth, std::int32_t id) const {
    bool found = false;
    std::int32_t itemId = 0;
    std::int32_t limitType = 0;
    std::int32_t limit = 0;
    if (ismouth == 0) {
        for (const RmbShopPo& row : StaticDataManager::Instance().GetStaticData<RmbShopPo>()) {
            if (row.id != id) continue;
            found = true;
            itemId = row.itemId;
            limitType = row.limitType;
            limit = row.limitType != 0 ? row.limitNum : row.oneTimeMaxNum;
        }
    } else {
        // The month-card shop has no unlimited kind: every row counts its buys.
        limitType = 1;
        // The member is mutable so that this const method can fill it. An empty table is simply
        // asked for again on the next call.
        if (listmoon.empty()) listmoon = StaticDataManager::Instance().GetStaticData<MoonShopPo>();
        for (const MoonShopPo& row : listmoon) {
            if (row.id != id) continue;
            found = true;
            itemId = row.itemId;
            limit = row.limitNum;
        }
    }
    std::int32_t bought = 0;
    for (const StoreDate& entry : ismouth == 0 ? rmbShopPoList : moonShopPoList)
        if (entry.id == id) bought = entry.buyNum;
    // A row without a period limit counts nothing bought; one the table lacks counts it all.
    if (found && limitType == 0) bought = 0;
    std::int32_t extra = 0;
    // Without a VipProxy there is no extra, and the amount written to add counts only when
    // VipDetect returns true.
    if (VipProxy* vip = host::Registered<VipProxy>()) {
        std::int32_t add = 0;
        if (vip->VipDetect(kVipMallBuyMaxCount, itemId, add, false)) extra = add;
    }
    // Kept inside the int32 range whatever the table and the server hold.
    const std::int64_t left = std::int64_t{limit} + extra - bought;
    // The limit was widened to 64 bits before the sum, so 2147483647 + 5 does not overflow and is
    // clamped back to 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void StoreProxy::RequestStoreShow() {
    ShowNetwork();
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MALL_PRE));
}

void StoreProxy::ResponseStoreShow() {
    HideNetwork();
    // Only the exact value 1 raises the red point, and it goes out before the store is shown.
    if (isReflush == 1) NotifyFacade(NotificationConstant::MALL_RED_POINT, std::int32_t{1});
    NotifyFacade(NotificationConstant::SHOW_STORE);
}

void StoreProxy::RequestStoreDeal(std::uint8_t isMouth, std::int32_t id, std::int16_t buyNum) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_MALL_TRADE, Message::StoreDealRequestRecord{isMouth, id, buyNum}));
}

void StoreProxy::ResponseStoreDeal(std::int32_t isMouth, std::int32_t id, std::int32_t buyNum) {
    std::vector<StoreDate>& list = isMouth == 1 ? moonShopPoList : rmbShopPoList;
    bool matched = false;
    for (StoreDate& entry : list)
        if (entry.id == id) {
            // The server sends the new total, not an increase: a stored 2 answered with 3 becomes
            // 3.
            entry.buyNum = buyNum;
            matched = true;
        }
    // Without this entry GetResidueNum would go on counting a first-time purchase as none bought.
    if (!matched) list.push_back({isMouth, id, buyNum});
    // Sent without a body, so listeners have to read the lists, which are up to date by now.
    NotifyFacade(NotificationConstant::STORE_DEAL);
}

void StoreProxy::Reset() {
    rmbShopPoList.clear();
    moonShopPoList.clear();
    havaMouthCard = 0;
}
