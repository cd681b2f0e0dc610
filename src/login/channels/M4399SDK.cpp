/*
 * Turns the game's login, server, payment and exit requests into Android bridge calls and keeps
 * the user record that a login brings back. A login and an account switch both file that record
 * through Store, and a logout drops it. The authentication JSON is built from whatever record is
 * held at that moment.
 */
#include "login/channels/M4399SDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelServices.h"

using namespace ChannelServices;

std::string M4399SDK::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

void M4399SDK::login() {
    DebugUtil::log("----------M4399SDK.login()");
    CallAndroid("login");
}

void M4399SDK::logout() {
    DebugUtil::log("----------M4399SDK.logout()");
    CallAndroid("logout");
}

void M4399SDK::exit() {
    DebugUtil::log("----------M4399SDK.exit()");
    CallAndroid("requestExit");
}

void M4399SDK::setServer() {
    DebugUtil::log("----------M4399SDK.setServer()");
    CallAndroid("setServer", {std::to_string(StoredServer().id)});
}

void M4399SDK::getOrder(int id) { RequestOrder(id); }

void M4399SDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    // The price goes out as the row's own text, with no conversion to cents.
    CallAndroid("pay", {orderId, row->price, row->titleName});
}

bool M4399SDK::Store(const std::any& param) {
    // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
    // payload leaves the earlier record and flag as they were.
    const auto* info = std::any_cast<ChannelUserInfo>(&param);
    if (!info) {
        DebugUtil::log("M4399SDK: the login is no user record", DebugUtil::ERROR);
        return false;
    }
    _userInfo = *info;
    _isSDKLoginSuccess = true;
    return true;
}

void M4399SDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    Store(param);
}

void M4399SDK::onSwitchAccount(const std::any& param) {
    // The new record is stored before the game logs out; a payload that is no user record leaves
    // the running game alone.
    if (Store(param)) GameLogout();
}

void M4399SDK::onLogout(const std::string& /*param*/) {
    // Record and flag are cleared first, so code run by GameLogout already finds the adapter
    // logged out.
    _userInfo.reset();
    _isSDKLoginSuccess = false;
    GameLogout();
}

host::Secret M4399SDK::getAuthInfo() {
    AuthInfoVo vo;
    // Without a record the user fields keep their defaults, while channel and device are still
    // filled in.
    if (_userInfo) {
        vo.iuid = _userInfo->uid;
        vo.accName = _userInfo->userName;
        vo.token = _userInfo->token.Reveal();
        vo.uid = _userInfo->uid;
    }
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.channel_code = CHANNEL;
    DebugUtil::log("----------M4399SDK auth iuid:" + vo.iuid + " uid:" + vo.uid +
                   " channelKey:" + vo.channelKey + " channel_code:" + vo.channel_code);
    return host::Secret(vo.ToJson());
}
