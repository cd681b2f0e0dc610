/*
 * Starts a Vivo payment on the Android side for an order. Every check in pay() returns before the
 * platform call, so a failed order, an unknown row, a short extra text or an unreadable price
 * starts no payment.
 */
#include "login/channels/VivoSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/ChannelPrice.h"
#include "login/channels/ChannelServices.h"
#include "util/string/StringUtil.h"

using namespace ChannelServices;

void VivoSDK::pay(int id, const std::string& orderId, const std::string& ext) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    // The size check below guards both indexes, and further parts are ignored: "a#b#c" still
    // passes b and then a.
    const std::vector<std::string> parts = StringUtil::Split(ext, '#');
    if (parts.size() < 2) {
        DebugUtil::log("参数错误！！！！" + ext, DebugUtil::ERROR);
        return;
    }
    const std::optional<std::int32_t> cents = ChannelPrice::Cents(row->price);
    if (!cents) {
        DebugUtil::log("VivoSDK: the price of recharge row " + std::to_string(id) + " is not a price",
                       DebugUtil::ERROR);
        return;
    }
    DebugUtil::log("订单的价格是" + std::to_string(*cents));
    CallAndroid("pay", {row->titleName, row->des, std::to_string(*cents), parts[1], parts[0]});
}
