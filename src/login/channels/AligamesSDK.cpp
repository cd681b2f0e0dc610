#include "login/channels/AligamesSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelServices.h"
#include "login/channels/StoreChannelSettings.h"

using namespace ChannelServices;

std::string AligamesSDK::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

void AligamesSDK::login() {
    DebugUtil::log("----------AligamesSDK.login()");
    CallAndroid("login");
}

void AligamesSDK::logout() {
    DebugUtil::log("----------AligamesSDK.logout()");
    CallAndroid("logout");
}

void AligamesSDK::exit() {
    DebugUtil::log("----------AligamesSDK.exit()");
    CallAndroid("requestExit");
}

void AligamesSDK::getOrder(int id) { RequestOrder(id); }

void AligamesSDK::pay(int id, const std::string& orderId, const std::string& ext) {
    DebugUtil::log("----------pay id:" + std::to_string(id) + " orderId:" + orderId + " ext:" + ext);
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    CallAndroid("pay", {row->titleName, row->des, row->price,
                        StoreChannelSettings::signaturePlaceholder.Reveal(), orderId, AccountId(), ext});
}

void AligamesSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    const std::optional<host::Secret> text = LoginText(param);
    if (!text) {
        DebugUtil::log("AligamesSDK: the login is no text", DebugUtil::ERROR);
        return;
    }
    token = host::Secret(Split(text->Reveal(), '|')[0]);
    _isSDKLoginSuccess = true;
}

void AligamesSDK::onLogout(const std::string& /*param*/) {
    token = {};
    _isSDKLoginSuccess = false;
    GameLogout();
}

host::Secret AligamesSDK::getAuthInfo() {
    AuthInfoVo vo;
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.token = token.Reveal();
    return host::Secret(vo.ToJson());
}
