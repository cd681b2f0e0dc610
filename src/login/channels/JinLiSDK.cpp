/*
 * Drives the Gionee channel. Unlike the adapters that split a text, this one receives a finished
 * ChannelUserInfo, which Store keeps in _userInfo for getAuthInfo. A logout answer empties it
 * again, and an account switch replaces it before the game is logged out.
 */
#include "login/channels/JinLiSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelServices.h"

using namespace ChannelServices;

std::string JinLiSDK::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

void JinLiSDK::login() {
    DebugUtil::log("----------JinLiSDK.login()");
    CallAndroid("login");
}

void JinLiSDK::logout() {
    DebugUtil::log("----------JinLiSDK.logout()");
    CallAndroid("logout");
}

void JinLiSDK::exit() {
    DebugUtil::log("----------JinLiSDK.exit()");
    CallAndroid("requestExit");
}

void JinLiSDK::getOrder(int id) { RequestOrder(id); }

void JinLiSDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    // Positional list of three: order id, title, price. No description is sent, and the price
    // comes last.
    CallAndroid("pay", {orderId, row->titleName, row->price});
}

bool JinLiSDK::Store(const std::any& param) {
    // The pointer form of any_cast gives null instead of throwing. The held type must be exactly
    // ChannelUserInfo, so an empty param or a host::Secret is refused and the earlier record
    // stays.
    const auto* info = std::any_cast<ChannelUserInfo>(&param);
    if (!info) {
        DebugUtil::log("JinLiSDK: the login is no user record", DebugUtil::ERROR);
        return false;
    }
    _userInfo = *info;
    _isSDKLoginSuccess = true;
    return true;
}

void JinLiSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    Store(param);
}

void JinLiSDK::onSwitchAccount(const std::any& param) {
    if (Store(param)) GameLogout();
}

void JinLiSDK::onLogout(const std::string& /*param*/) {
    // The record and the flag are dropped first, so GameLogout runs with no login held.
    _userInfo.reset();
    _isSDKLoginSuccess = false;
    GameLogout();
}

host::Secret JinLiSDK::getAuthInfo() {
    AuthInfoVo vo;
    // With no record the JSON is still built, but uid, iuid and token keep their AuthInfoVo
    // defaults.
    if (_userInfo) {
        vo.iuid = _userInfo->uid;
        vo.token = _userInfo->token.Reveal();
        vo.uid = _userInfo->uid;
    }
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.channel_code = CHANNEL;
    DebugUtil::log("----------JinLiSDK auth iuid:" + vo.iuid + " uid:" + vo.uid +
                   " channelKey:" + vo.channelKey + " channel_code:" + vo.channel_code);
    return host::Secret(vo.ToJson());
}
