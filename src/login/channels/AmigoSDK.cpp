#include "login/channels/AmigoSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelServices.h"
#include "login/channels/StoreChannelSettings.h"
#include "util/string/StringUtil.h"

using namespace ChannelServices;

std::string AmigoSDK::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + CHANNEL);
    return CHANNEL;
}

void AmigoSDK::login() { CallAndroid("login"); }

void AmigoSDK::logout() { CallAndroid("logout"); }

void AmigoSDK::enterGame() { SendRoleData(); }

void AmigoSDK::getOrder(int id) { RequestOrder(id); }

void AmigoSDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    CallAndroid("pay", {row->titleName, row->des, row->price,
                        StoreChannelSettings::signaturePlaceholder.Reveal(), orderId});
}

void AmigoSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    const std::optional<host::Secret> text = LoginText(param);
    const std::vector<std::string> parts = text ? Split(text->Reveal(), '|') : std::vector<std::string>{};
    if (parts.size() < 3) {
        DebugUtil::log("AmigoSDK: the login has too few parts", DebugUtil::ERROR);
        return;
    }
    playerId = parts[0];
    userId = parts[1];
    amigoToken = host::Secret(parts[2]);
    _isSDKLoginSuccess = true;
}

void AmigoSDK::onLogout(const std::string& /*param*/) {
    playerId.clear();
    userId.clear();
    amigoToken = {};
    _isSDKLoginSuccess = false;
    GameLogout();
}

host::Secret AmigoSDK::getAuthInfo() {
    AuthInfoVo vo;
    vo.iuid = userId;
    vo.pwd = StringUtil::UserMd5(userId);
    vo.accName = playerId;
    vo.channelKey = channelId();
    vo.deviceId = "1";
    vo.token = amigoToken.Reveal();
    vo.uid = userId;
    vo.channel_code = CHANNEL;
    DebugUtil::log("AmigoSDK: the auth-info record is built");
    return host::Secret(vo.ToJson());
}
