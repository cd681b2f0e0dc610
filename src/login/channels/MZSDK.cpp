/*
 * Carries login, payment and logout to the Android side and holds the iuid and token of the
 * accepted login. Payment takes two steps: getOrder asks for an order, then pay needs that order's
 * id to send the recharge row out. The authentication JSON reads the held values, so it belongs
 * after onTokenVerify has accepted a login and before onLogout clears it.
 */
#include "login/channels/MZSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelPrice.h"
#include "login/channels/ChannelServices.h"
#include "login/channels/StoreChannelSettings.h"

using namespace ChannelServices;

std::string MZSDK::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

void MZSDK::login() {
    DebugUtil::log("----------MZSDK.login()");
    CallAndroid("login");
}

void MZSDK::logout() {
    DebugUtil::log("----------MZSDK.logout()");
    CallAndroid("logout");
}

void MZSDK::exit() {
    DebugUtil::log("----------MZSDK.exit()");
    CallAndroid("doExit");
}

void MZSDK::getOrder(int id) { RequestOrder(id); }

void MZSDK::pay(int id, const std::string& orderId, const std::string& ext) {
    DebugUtil::log("----------pay id:" + std::to_string(id) + " orderId:" + orderId + " ext:" + ext);
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    const std::optional<std::int32_t> cents = ChannelPrice::Cents(row->price);
    // An empty result means the row's text is no price; the payment stops before the bridge is
    // called.
    if (!cents) {
        DebugUtil::log("MZSDK: the price of recharge row " + std::to_string(id) + " is not a price",
                       DebugUtil::ERROR);
        return;
    }
    // The amount is printed from the parsed cents, not copied from the row's text. The values are
    // told apart by position, so their order is part of the contract with the Android side.
    CallAndroid("pay", {row->androidID, row->titleName, row->des, ChannelPrice::PrintUnits(*cents),
                        StoreChannelSettings::signaturePlaceholder.Reveal(), orderId, AccountId(), ext});
}

void MZSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    const std::optional<host::Secret> text = LoginText(param);
    // A payload without login text gives an empty list, so the size check below covers that case
    // too.
    const std::vector<std::string> parts = text ? Split(text->Reveal(), '|') : std::vector<std::string>{};
    if (parts.size() < 2) {
        DebugUtil::log("MZSDK: the login has too few parts", DebugUtil::ERROR);
        return;
    }
    // For "u1|t1" the iuid is "u1" and the token "t1"; parts after the second are ignored. A
    // refused login never gets here, so earlier values stay.
    iuid = parts[0];
    token = host::Secret(parts[1]);
    _isSDKLoginSuccess = true;
}

void MZSDK::onLogout(const std::string& /*param*/) {
    // The login is forgotten before GameLogout, so code it runs finds no old token.
    iuid.clear();
    token = {};
    _isSDKLoginSuccess = false;
    GameLogout();
}

host::Secret MZSDK::getAuthInfo() {
    AuthInfoVo vo;
    vo.iuid = iuid;
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.token = token.Reveal();
    return host::Secret(vo.ToJson());
}
