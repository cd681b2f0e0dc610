/*
 * Drives the DuoKu channel: requests go out through CallAndroid, and the answers come back into
 * onTokenVerify, onSwitchAccount and onLogout. Store splits a login answer into uid and token, and
 * getAuthInfo later builds the authentication JSON from those two, so it needs a stored login to
 * carry any proof.
 */
#include "login/channels/DuoKuSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelServices.h"

using namespace ChannelServices;

std::string DuoKuSDK::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

void DuoKuSDK::login() {
    DebugUtil::log("----------DuoKuSDK.login()");
    CallAndroid("login");
}

void DuoKuSDK::logout() {
    token = {};
    uid.clear();
    DebugUtil::log("----------DuoKuSDK.logout()");
    CallAndroid("logout");
}

void DuoKuSDK::exit() {
    DebugUtil::log("----------DuoKuSDK.exit()");
    CallAndroid("requestExit");
}

void DuoKuSDK::getOrder(int id) { RequestOrder(id); }

void DuoKuSDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    // Arguments are positional: order id, price, title, description. HuaweiSDK sends the order id
    // last, so the lists cannot be exchanged.
    CallAndroid("pay", {orderId, row->price, row->titleName, row->des});
}

bool DuoKuSDK::Store(const std::any& param) {
    const std::optional<host::Secret> text = LoginText(param);
    // With "u1|t9|x" uid becomes "u1", token "t9", and "x" is ignored. A lone "u1" gives one part
    // and is refused, as is a param without login text.
    const std::vector<std::string> parts = text ? Split(text->Reveal(), '|') : std::vector<std::string>{};
    if (parts.size() < 2) {
        DebugUtil::log("DuoKuSDK: the login has too few parts", DebugUtil::ERROR);
        return false;
    }
    uid = parts[0];
    token = host::Secret(parts[1]);
    _isSDKLoginSuccess = true;
    return true;
}

void DuoKuSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    Store(param);
}

void DuoKuSDK::onSwitchAccount(const std::any& param) {
    // A refused answer keeps the current login and does not log the game out.
    if (Store(param)) GameLogout();
}

void DuoKuSDK::onLogout(const std::string& /*param*/) {
    token = {};
    uid.clear();
    _isSDKLoginSuccess = false;
    GameLogout();
}

host::Secret DuoKuSDK::getAuthInfo() {
    AuthInfoVo vo;
    vo.iuid = uid;
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.token = token.Reveal();
    vo.uid = uid;
    vo.channel_code = CHANNEL;
    // The log line names the ids but leaves out vo.token.
    DebugUtil::log("----------DuoKuSDK auth iuid:" + vo.iuid + " uid:" + vo.uid +
                   " channelKey:" + vo.channelKey + " channel_code:" + vo.channel_code);
    return host::Secret(vo.ToJson());
}
