#include "login/channels/CoolpadSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelServices.h"

using namespace ChannelServices;

std::string CoolpadSDK::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

void CoolpadSDK::login() {
    DebugUtil::log("----------CoolpadSDK.login()");
    CallAndroid("login");
}

void CoolpadSDK::logout() {
    DebugUtil::log("----------CoolpadSDK.logout()");
    CallAndroid("logout");
}

void CoolpadSDK::exit() {
    DebugUtil::log("----------CoolpadSDK.exit()");
    CallAndroid("requestExit");
}

void CoolpadSDK::getOrder(int id) { RequestOrder(id); }

void CoolpadSDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    CallAndroid("pay", {getExt(), AccountId(), orderId, row->coolpad, row->price, std::string("1"),
                        row->titleName, row->des});
}

void CoolpadSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    const std::optional<host::Secret> text = LoginText(param);
    if (!text) {
        DebugUtil::log("CoolpadSDK: the login is no text", DebugUtil::ERROR);
        return;
    }
    token = host::Secret(Split(text->Reveal(), '|')[0]);
    _isSDKLoginSuccess = true;
}

void CoolpadSDK::onSwitchAccount(const std::any& param) {
    const std::optional<host::Secret> text = LoginText(param);
    if (!text) {
        DebugUtil::log("CoolpadSDK: the switched login is no text", DebugUtil::ERROR);
        return;
    }
    token = host::Secret(Split(text->Reveal(), '|')[0]);
    _isSDKLoginSuccess = true;
    GameLogout();
}

void CoolpadSDK::onLogout(const std::string& /*param*/) {
    token = {};
    _isSDKLoginSuccess = false;
    GameLogout();
}

host::Secret CoolpadSDK::getAuthInfo() {
    AuthInfoVo vo;
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.token = token.Reveal();
    return host::Secret(vo.ToJson());
}
