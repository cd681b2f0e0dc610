/*
 * Drives the channel over the Android bridge and holds the result of its login. A request such as
 * login returns nothing itself; the answer comes later through onTokenVerify or onLogout, which
 * fill or clear the held fields. getAuthInfo then joins these fields with the channel name and
 * device id into the JSON for authentication. The channel has to be set before that, since both
 * the channel id and the user id are built from it.
 */
#include "login/channels/QuarnelSDK.h"

#include <string>
#include <vector>

#include "account/JARUtility.h"
#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "host/mvc/Facade.h"
#include "login/channels/AuthInfoVo.h"
#include "login/flow/UserProxy.h"
#include "util/string/StringUtil.h"

namespace {

void LocalLogout() {
    // Ends the game's own session through UserProxy; with no facade or no such proxy it does
    // nothing.
    host::Facade* facade = host::Facade::Current();
    if (UserProxy* user = facade ? facade->RetrieveProxy<UserProxy>() : nullptr) user->OnLogoutHandler();
}

}  // namespace

// "quarnel" becomes "quarnel_android", the value channelId returns.
void QuarnelSDK::setChannel(const std::string& channel) { CHANNEL = channel + "_android"; }

void QuarnelSDK::login() { JARUtility::callAndroidFunc("login"); }

void QuarnelSDK::getHost() { JARUtility::callAndroidFunc("login"); }

void QuarnelSDK::logout() { JARUtility::callAndroidFunc("logout"); }

void QuarnelSDK::enterGame() {
    // One snapshot of the role supplies the whole report, so its values belong together.
    const RoleReport role = currentRole();
    JARUtility::callAndroidFunc("setRoleData",
                                {std::to_string(role.roleId), role.roleName, std::to_string(role.level),
                                 std::to_string(role.serverId), role.serverName});
}

void QuarnelSDK::getOrder(int id) { requestOrder(id); }

void QuarnelSDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    // The order and the recharge row are checked in one call; null means there is nothing to pay.
    const RechargePo* row = orderRow(id, orderId);
    if (!row) return;
    const RoleReport role = currentRole();
    JARUtility::callAndroidFunc("pay", {std::to_string(role.roleId), row->price,
                                        std::to_string(role.serverId), row->titleName, row->des, orderId});
}

void QuarnelSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    std::string text;
    // The result may come as plain text or as a secret; another type leaves the text as it is, and
    // the login does not count as verified.
    if (const auto* result = std::any_cast<std::string>(&param))
        text = *result;
    else if (const auto* secret = std::any_cast<host::Secret>(&param))
        text = secret->Reveal();
    const std::vector<std::string> parts = StringUtil::Split(text, '|');
    // Missing parts read as empty text, so a short answer cannot index past the end.
    const auto field = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    // For "1|player7|abc|1000" the flag is "1", the user "player7", the signature "abc" and the
    // login time "1000".
    verify = field(0);
    userName = field(1);
    sign = host::Secret(field(2));
    loginTime = field(3);
    // Only the exact text "1" marks the login a success; the four fields are stored either way.
    if (verify == "1") {
        _isSDKLoginSuccess = true;
        DebugUtil::log("Quarnel Login verify success " + userName);
    } else {
        DebugUtil::log("Quarnel Login verify failed");
    }
}

void QuarnelSDK::onLogout(const std::string& /*param*/) {
    DebugUtil::log("logout");
    // The held login is wiped before LocalLogout, so the game's logout handler no longer finds the
    // old user here.
    verify.clear();
    userName.clear();
    sign = host::Secret();
    loginTime.clear();
    _isSDKLoginSuccess = false;
    LocalLogout();
}

std::string QuarnelSDK::getAuthChannel() {
    DebugUtil::log(std::string("----------获得登陆认证的渠道号: ") + kAuthChannel);
    return kAuthChannel;
}

host::Secret QuarnelSDK::getAuthInfo() {
    AuthInfoVo info;
    // The channel is put in front of the name, as in "quarnel_android_player7", which keeps equal
    // names from different channels apart.
    info.iuid = channelId() + "_" + userName;
    info.pwd = StringUtil::UserMd5(userName);
    info.accName = userName;
    info.channelKey = channelId();
    info.deviceId = deviceInfo();
    info.token = sign.Reveal();
    info.uid = info.iuid;
    info.channel_code = CHANNEL;
    info.ts = loginTime;
    host::Secret json(info.ToJson());
    // The line shows what was sent, less the proof and the password.
    AuthInfoVo shown = info;
    // The masks go on a copy, so the JSON returned keeps the real values.
    shown.token = host::Secret::Masked();
    shown.pwd = host::Secret::Masked();
    DebugUtil::log("----------获得登陆认证的信息数据: " + shown.ToJson());
    return json;
}

std::string QuarnelSDK::deviceInfo() { return JARUtility::getAndroidIMEI(); }
