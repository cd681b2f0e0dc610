/*
 * Runs login, ordering and payment for Tencent's store. The player's choice of WeChat or QQ is
 * kept in _type, which the later login data depends on; the login result then fills the account id
 * and access token. An order request joins the server address with the stored pay data, and the
 * payment follows when the order reply arrives. A logout clears the account and the chosen type.
 */
#include "login/channels/YSDK.h"

#include <functional>
#include <vector>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/RechargePo.h"
#include "host/prefs/Prefs.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelPrice.h"
#include "login/channels/ChannelServices.h"
#include "login/channels/YSDKPayData.h"
#include "login/flow/UserProxy.h"
#include "util/string/StringUtil.h"

using namespace ChannelServices;

void YSDK::login() {
    DebugUtil::log("----------弹出YSDK登录选择界面");
    NotifyFacade(NotificationConstant::HIDE_ENTER_GAME_UI);
    // The two actions carry no label, so their order matters: the first starts the WeChat login
    // and the second the QQ login.
    std::vector<std::function<void()>> actions{[this] { wxLogin(); }, [this] { qqLogin(); }};
    NotifyFacade(NotificationConstant::SHOW_YSDK_LOGIN_VIEW, actions);
}

void YSDK::wxLogin() {
    // Recorded before the SDK is called, because the callback handler reads the type through
    // getAuthInfo() to choose the right pay token.
    _type = kWeChat;
    DebugUtil::log("----------选择了微信登录");
    CallAndroid("wxLogin");
}

void YSDK::qqLogin() {
    _type = kQQ;
    DebugUtil::log("----------选择了Qq登录");
    CallAndroid("qqLogin");
}

void YSDK::logout() {
    DebugUtil::log("----------开始YSDK账号登出");
    CallAndroid("logout");
}

void YSDK::exit() { ShowQuitDialog(); }

void YSDK::getOrder(int id) {
    _rechargeId = id;
    // The callback handler stores the pay data at login. With none stored the order is still asked
    // for, and its address field ends in the bar.
    const std::optional<host::Secret> payData = YSDKPayData::Stored();
    RequestOrder(id, payData.value_or(host::Secret()));
}

void YSDK::RequestOrder(int id, const host::Secret& payData) {
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    const std::optional<SelectedServer> server = FindSelectedServer();
    if (!server) return;
    // The server splits the field at the first vertical bar; one inside the address would hand it
    // a wrong address and a broken pay data.
    if (server->url.find('|') != std::string::npos) {
        DebugUtil::log("YSDK: the server address holds a vertical bar; no order is asked for",
                       DebugUtil::ERROR);
        return;
    }
    DebugUtil::log("----------支付订单 id:" + std::to_string(id) + " code:" + row->androidID + " num:1" +
                   " strURL:" + server->url);
    // An address "s1" with pay data "{}" goes out as "s1|{}". Only the address is checked for a
    // bar, since the split is at the first one.
    SendOrder(id, row->androidID, 1, server->url + "|" + payData.Reveal());
}

// The order id is only checked for failure here; the platform call gets the fixed "1" and the
// price in tenths.
void YSDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    if (OrderFailed(orderId)) return;
    DebugUtil::log("充值----------");
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    const std::optional<std::int32_t> tenths = ChannelPrice::Tenths(row->price);
    if (!tenths) {
        DebugUtil::log("YSDK: the price of recharge row " + std::to_string(id) + " is not a price",
                       DebugUtil::ERROR);
        return;
    }
    CallAndroid("pay", {std::string("1"), std::to_string(*tenths)});
}

void YSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    DebugUtil::log("----------sdk登录成功回调处理");
    const std::optional<host::Secret> text = LoginText(param);
    const std::vector<std::string> parts =
        text ? StringUtil::Split(text->Reveal(), '|') : std::vector<std::string>{};
    // The third part, the pay data, is not needed here because the callback handler has already
    // stored it. A bar inside that JSON only adds parts after the two that are read.
    if (parts.size() < 2) return;
    _openId = parts[0];
    _accessToken = host::Secret(parts[1]);
    // The flag is tested before it is set, so a new login result during a running login renews the
    // tokens without asking for the server list again.
    if (!_isSDKLoginSuccess) NotifyFacade(NotificationConstant::REQUEST_SERVERLIST);
    _isSDKLoginSuccess = true;
    host::Prefs::SetString(UserProxy::YSDK_LOGIN_TYPE, std::to_string(_type));
    host::Prefs::Save();
    NotifyFacade(NotificationConstant::HIDE_YSDK_LOGIN_VIEW);
}

void YSDK::onLogout(const std::string& /*param*/) {
    DebugUtil::log("----------账号登出回调处理");
    _openId.clear();
    _accessToken = {};
    _isSDKLoginSuccess = false;
    // Zero is neither account kind; getAuthInfo() reports "0" until the player chooses again.
    _type = 0;
    GameLogout();
}

host::Secret YSDK::getAuthInfo() {
    AuthInfoVo vo;
    vo.iuid = _openId;
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.token = _accessToken.Reveal();
    vo.type = std::to_string(_type);
    vo.isDebug = "1";
    // The log gets a copy with the token emptied, while the full data leaves only as a Secret.
    AuthInfoVo shown = vo;
    shown.token.clear();
    DebugUtil::log("----------获得登陆认证的信息数据: " + shown.ToJson());
    return host::Secret(vo.ToJson());
}
