#include "login/channels/VivoSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelPrice.h"
#include "login/channels/ChannelServices.h"
#include "util/string/StringUtil.h"

using namespace ChannelServices;

std::string VivoSDK::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

void VivoSDK::login() { CallAndroid("login"); }

void VivoSDK::logout() { CallAndroid("logout"); }

void VivoSDK::enterGame() { SendRoleData(); }

void VivoSDK::getOrder(int id) { RequestOrder(id); }

void VivoSDK::pay(int id, const std::string& orderId, const std::string& ext) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    const std::vector<std::string> parts = Split(ext, '#');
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

void VivoSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    const std::optional<host::Secret> text = LoginText(param);
    const std::vector<std::string> parts = text ? Split(text->Reveal(), '|') : std::vector<std::string>{};
    if (parts.size() < 3) {
        DebugUtil::log("VivoSDK: the login has too few parts", DebugUtil::ERROR);
        return;
    }
    userName = parts[0];
    openId = parts[1];
    authToken = host::Secret(parts[2]);
    _isSDKLoginSuccess = true;
}

void VivoSDK::onLogout(const std::string& /*param*/) {
    userName.clear();
    openId.clear();
    authToken = {};
    _isSDKLoginSuccess = false;
    GameLogout();
}

host::Secret VivoSDK::getAuthInfo() {
    AuthInfoVo vo;
    vo.iuid = openId;
    vo.pwd = StringUtil::UserMd5(openId);
    vo.accName = userName;
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.token = authToken.Reveal();
    vo.uid = openId;
    vo.channel_code = CHANNEL;
    DebugUtil::log("VivoSDK: the auth-info record is built");
    return host::Secret(vo.ToJson());
}
