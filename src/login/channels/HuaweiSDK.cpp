/*
 * Drives the Huawei channel: login, payment and role reports go out through CallAndroid, and
 * onTokenVerify stores the six fields of the login answer. getAuthInfo then packs those fields
 * into the authentication JSON, so it depends on an accepted login.
 */
#include "login/channels/HuaweiSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelServices.h"
#include "role/RoleBaseInfoVO.h"
#include "util/string/StringUtil.h"

using namespace ChannelServices;

void HuaweiSDK::login() { CallAndroid("Login"); }

void HuaweiSDK::exit() {
    SDKInterface::exit();
    ShowQuitDialog();
}

void HuaweiSDK::SavePlayerInfo() {
    const RoleBaseInfoVO* role = Role();
    // Without a role the report still goes out, with level "0" and an empty name. The trailing
    // empty string fills the fourth argument position.
    CallAndroid("SavePlayerInfo", {std::to_string(role ? role->level : 0),
                                   role ? role->name() : std::string(), StoredServer().name, std::string()});
}

void HuaweiSDK::getOrder(int id) { RequestOrder(id); }

void HuaweiSDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    // The order id comes last here, after price, title and description.
    CallAndroid("pay", {row->price, row->titleName, row->des, orderId});
}

void HuaweiSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    const std::optional<host::Secret> text = LoginText(param);
    const std::vector<std::string> parts =
        text ? StringUtil::Split(text->Reveal(), '|') : std::vector<std::string>{};
    // The check precedes every assignment, so a short answer changes none of the fields.
    // "1|p7|hero|30|s|99" gives playerId "p7", playerLv "30", authSigh "s" and ts "99"; parts
    // after the sixth are ignored.
    if (parts.size() < 6) {
        DebugUtil::log("HuaweiSDK: the login result has too few fields", DebugUtil::ERROR);
        return;
    }
    isAuth = parts[0];
    playerId = parts[1];
    playerName = parts[2];
    playerLv = parts[3];
    authSigh = host::Secret(parts[4]);
    ts = parts[5];
    _isSDKLoginSuccess = true;
}

host::Secret HuaweiSDK::getAuthInfo() {
    AuthInfoVo vo;
    // The one player id fills iuid, uid and playerId.
    vo.iuid = playerId;
    vo.accName = playerName;
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.token = authSigh.Reveal();
    vo.uid = playerId;
    vo.channel_code = "huawei";
    vo.ts = ts;
    vo.playerId = playerId;
    vo.playerLevel = playerLv;
    return host::Secret(vo.ToJson());
}
