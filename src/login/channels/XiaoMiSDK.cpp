/*
 * Logs in, pays and logs out through the Xiaomi store by forwarding calls to the Android side. The
 * login result fills the user id and session, which getAuthInfo() turns into the game's login
 * data, and a logout empties them again.
 */
#include "login/channels/XiaoMiSDK.h"

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelServices.h"
#include "role/RoleBaseInfoVO.h"
#include "util/string/StringUtil.h"

using namespace ChannelServices;

void XiaoMiSDK::login() { CallAndroid("login"); }

void XiaoMiSDK::logout() { CallAndroid("logout"); }

void XiaoMiSDK::getOrder(int id) { RequestOrder(id); }

void XiaoMiSDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    // A missing role does not stop the payment: its level and id then go out as "0" and its name
    // as empty text.
    const RoleBaseInfoVO* role = Role();
    const SelectedServer server = StoredServer();
    CallAndroid(
        "pay", {orderId, row->androidID, std::string("1"), std::to_string(ResourcePoint(100004)),
                std::string("1"), std::to_string(role ? role->level : 0), role ? role->name() : std::string(),
                std::to_string(role ? role->roleid : 0), server.name});
}

void XiaoMiSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    const std::optional<host::Secret> text = LoginText(param);
    const std::vector<std::string> parts =
        text ? StringUtil::Split(text->Reveal(), '|') : std::vector<std::string>{};
    // A short result, or one without text, leaves uid and session as they were; "u|s" sets them to
    // "u" and "s".
    if (parts.size() < 2) {
        DebugUtil::log("XiaoMiSDK: the login result has too few fields", DebugUtil::ERROR);
        return;
    }
    uid = parts[0];
    session = host::Secret(parts[1]);
    _isSDKLoginSuccess = true;
}

void XiaoMiSDK::onLogout(const std::string& /*param*/) {
    DebugUtil::log("logout");
    // The account is forgotten before GameLogout() runs, so nothing that follows can pick up the
    // old session.
    uid.clear();
    session = {};
    _isSDKLoginSuccess = false;
    GameLogout();
}

host::Secret XiaoMiSDK::getAuthInfo() {
    AuthInfoVo vo;
    // One user id fills iuid, accName and uid, and pwd is derived from it too; the session goes
    // only into the token.
    vo.iuid = uid;
    vo.pwd = StringUtil::UserMd5(uid);
    vo.accName = uid;
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.token = session.Reveal();
    vo.uid = uid;
    vo.channel_code = "miGame";
    return host::Secret(vo.ToJson());
}
