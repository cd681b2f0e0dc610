/*
 * Sends a payment to the Android side after three checks in turn: the order, the recharge row and
 * the price.
 */
#include "login/channels/LenovoSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/ChannelPrice.h"
#include "login/channels/ChannelServices.h"

using namespace ChannelServices;

void LenovoSDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    // A price that does not parse becomes 0 here, so the one test below refuses it together with a
    // real zero.
    const std::int32_t cents = ChannelPrice::Cents(row->price).value_or(0);
    if (cents == 0) {
        ShowTip("充值金额不正确");
        return;
    }
    DebugUtil::log(orderId + "|" + row->lenovo + "|" + row->price + "|" + std::to_string(cents));
    CallAndroid("pay", {orderId, row->lenovo, std::to_string(cents)});
}
