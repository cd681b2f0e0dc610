/*
 * Carries a purchase from a product key to a paid order and remembers what was bought. A key is
 * resolved to a table row, the store channel is asked through RechargeSeams to order it, and
 * GetOrder sends the request. The server's answer comes back through RechargeMessage to pay, which
 * calls the channel again and starts the cool-down that isInPayCD checks. Bought keys arrive
 * separately and are gathered until Reset.
 */
#include "features/welfare/RechargeProxy.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "base/text/FloatingTip.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/RechargePo.h"
#include "features/welfare/RechargeMessage.h"
#include "features/welfare/RechargeSeams.h"
#include "host/analytics/Analytics.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Engine.h"

namespace {

// A table that cannot be read is logged and then looks like a missing row, so callers need just
// one null test and no exception leaves a purchase step.
const RechargePo* RowById(int id) {
    try {
        return StaticDataManager::Instance().GetStaticData<RechargePo>(id);
    } catch (const std::exception& error) {
        host::Log::Error(std::string("RechargeProxy: the recharge table cannot be read: ") + error.what());
        return nullptr;
    }
}

// The price in yuan as tracking wants a number: the text's own number, 0 for one that is none.
std::string PriceNumber(const std::string& price) {
    // The whole text must be a number: "6.00" gives "6" and "12.50" gives "12.5", while "6元" stops
    // before the end and gives "0".
    double value = 0;
    const auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), value);
    if (error != std::errc() || end != price.data() + price.size()) value = 0;
    // The shortest form of a double fits easily in 32 characters, so the result's error code needs
    // no test.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

}  // namespace

RechargeProxy::RechargeProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

RechargeProxy* RechargeProxy::Current() { return host::Registered<RechargeProxy>(); }

double RechargeProxy::RunningTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0;
}

// An unreadable table gives the same nullptr as an unknown key. Several rows may share a key, so
// the order of the table decides which one is bought.
const RechargePo* RechargeProxy::getRechargePoByKeyId(int key) {
    try {
        for (const RechargePo& row : StaticDataManager::Instance().GetStaticData<RechargePo>())
            if (row.KeyID == key) return &row;
    } catch (const std::exception& error) {
        host::Log::Error(std::string("RechargeProxy: the recharge table cannot be read: ") + error.what());
    }
    return nullptr;
}

void RechargeProxy::buyProductByKeyId(int key) {
    if (const RechargePo* row = getRechargePoByKeyId(key)) buyProductByRechargetId(row->id);
}

void RechargeProxy::buyProductByRechargetId(int id) {
    // An unknown row ends the purchase quietly, before the channel is involved.
    if (!RowById(id)) return;
    // The adapter the package logged in with asks for the order; a fresh aggregator adapter would
    // pay through an SDK another channel's package lacks.
    if (!RechargeSeams::Instance().getOrder(id))
        host::Log::Warning("RechargeProxy.buyProductByRechargetId: no store channel for recharge " +
                           std::to_string(id));
}

void RechargeProxy::GetOrder(int id, const std::string& code, int num, const std::string& addr) {
    host::Prefs::SetString(kProductIdKey, code);
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_ORDER_CREATE, Message::OrderRequestRecord{id, code, num, addr}));
    // The row is wanted only for the log line; the request has already gone out, and a missing row
    // shows as its number.
    const RechargePo* row = RowById(id);
    host::UserLines::Say("recharge: order asked for " + (row ? row->titleName : std::to_string(id)) +
                         " (29014)");
}

void RechargeProxy::pay(int id, const std::string& orderId, const std::string& ext) {
    // The channel is called for a refused order too. For "-1" just the success line, the tracking
    // and the cool-down are left out.
    if (!RechargeSeams::Instance().pay(id, orderId, ext))
        host::Log::Warning("RechargeProxy.pay: no store channel to pay order " + orderId);
    else if (orderId != kRefusedOrder)
        host::UserLines::Say("recharge: the store channel pays " + orderId);
    // A refused order is no order: nothing to track and nothing to wait for before a retry.
    if (orderId == kRefusedOrder) return;
    if (const RechargePo* row = RowById(id))
        host::Analytics::Send(
            "installTracking.order",
            {{"orderId", orderId}, {"currency", "CNY"}, {"price", PriceNumber(row->price)}});
    // One record is reused, so a newer order replaces the older one and ends the hold on the older
    // product.
    if (!_lastPayInfo) _lastPayInfo.emplace();
    _lastPayInfo->id = id;
    _lastPayInfo->lastPayTime = RunningTime();
}

void RechargeProxy::orderNotify(int id) {
    if (const RechargePo* row = RowById(id)) FloatingTip::Show("订单 " + row->titleName + " 已经发货！");
}

void RechargeProxy::RechargedTemids(const std::vector<std::int32_t>& keys) {
    // The test runs against the growing list, so repeats within one message are dropped as well:
    // with 3,5 held, a report of 5,7,7 leaves 3,5,7. The notice goes out even when nothing was
    // new.
    for (const std::int32_t key : keys)
        if (!IsBought(key)) rechargeList_.push_back(key);
    NotifyFacade(NotificationConstant::RECHARGE_UPDATE);
}

bool RechargeProxy::IsBought(int key) const {
    return std::find(rechargeList_.begin(), rechargeList_.end(), key) != rechargeList_.end();
}

bool RechargeProxy::isInPayCD(int key) const {
    if (!_lastPayInfo) return false;
    const RechargePo* row = getRechargePoByKeyId(key);
    // The limit itself is outside the hold: an order paid at 100 s blocks the product at 159.9 s
    // but no longer at 160 s. The comparison is by row id, so a key stands for its first row here.
    return row && row->id == _lastPayInfo->id && RunningTime() - _lastPayInfo->lastPayTime < kPayCoolDown;
}

// The last order is kept, so a running cool-down continues after a reset.
void RechargeProxy::Reset() { rechargeList_.clear(); }
