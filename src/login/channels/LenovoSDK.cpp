#include "login/channels/LenovoSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelPrice.h"
#include "login/channels/ChannelServices.h"
#include "util/string/StringUtil.h"

using namespace ChannelServices;

std::string LenovoSDK::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

void LenovoSDK::login() { CallAndroid("login"); }

void LenovoSDK::logout() { CallAndroid("logout"); }

void LenovoSDK::enterGame() { SendRoleData(); }

void LenovoSDK::getOrder(int id) { RequestOrder(id); }

void LenovoSDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    const std::int32_t cents = ChannelPrice::Cents(row->price).value_or(0);
    if (cents == 0) {
        ShowTip("充值金额不正确");
        return;
    }
    DebugUtil::log(orderId + "|" + row->lenovo + "|" + row->price + "|" + std::to_string(cents));
    CallAndroid("pay", {orderId, row->lenovo, std::to_string(cents)});
}

void LenovoSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    const std::optional<host::Secret> text = LoginText(param);
    if (!text) {
        DebugUtil::log("LenovoSDK: the login is no text", DebugUtil::ERROR);
        return;
    }
    token = *text;
    _isSDKLoginSuccess = true;
}

void LenovoSDK::onLogout(const std::string& /*param*/) {
    token = {};
    _isSDKLoginSuccess = false;
    GameLogout();
}

host::Secret LenovoSDK::getAuthInfo() {
    AuthInfoVo vo;
    const std::string& value = token.Reveal();
    vo.iuid = value;
    vo.pwd = StringUtil::UserMd5(value);
    vo.accName = value;
    vo.channelKey = channelId();
    vo.deviceId = "1";
    vo.token = value;
    vo.uid = value;
    vo.channel_code = CHANNEL;
    DebugUtil::log("LenovoSDK: the auth-info record is built");
    return host::Secret(vo.ToJson());
}
