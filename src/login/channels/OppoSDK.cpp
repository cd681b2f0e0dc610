/*
 * Sends login, payment, role reports and exit to the Android side and keeps the token and ssoid of
 * the login. The logout request only writes a log line; the held login is cleared in onLogout,
 * when the answer comes. Role reports and the authentication JSON are built from current data at
 * each call.
 */
#include "login/channels/OppoSDK.h"

#include <vector>

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelPrice.h"
#include "login/channels/ChannelServices.h"
#include "login/channels/StoreChannelSettings.h"
#include "role/RoleBaseInfoVO.h"
#include "util/string/StringUtil.h"

using namespace ChannelServices;

// The string names the Android method, so changing its spelling on this side alone breaks the
// call.
void OppoSDK::login() { CallAndroid("sdkDoLoign"); }

void OppoSDK::logout() { DebugUtil::log("LOGOUT"); }

void OppoSDK::exit() {
    SDKInterface::exit();
    CallAndroid("doExit");
}

void OppoSDK::Send2Oppo_RoleInfos() {
    const RoleBaseInfoVO* role = Role();
    // With no role the report still goes out, with id 0, an empty name and level 0.
    const std::string id = std::to_string(role ? role->roleid : 0);
    const std::string name = role ? role->name() : std::string();
    const int level = role ? role->level : 0;
    // The three values go twice, and the level is a number the first time and text the second.
    CallAndroid("sendRoleInfo", {id, name, level, id, name, std::to_string(level)});
}

void OppoSDK::getOrder(int id) { RequestOrder(id); }

void OppoSDK::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    if (OrderFailed(orderId)) return;
    const RechargePo* row = FindRechargeRow(id);
    if (!row) return;
    DebugUtil::log("订单的价格是" + row->price);
    const std::optional<std::int32_t> cents = ChannelPrice::Cents(row->price);
    if (!cents) {
        DebugUtil::log("OppoSDK: the price of recharge row " + std::to_string(id) + " is not a price",
                       DebugUtil::ERROR);
        return;
    }
    // The amount goes as a number of cents, not as text.
    CallAndroid("doPay", {orderId, *cents, row->titleName, row->des,
                          StoreChannelSettings::OppoNotifyAddress(), std::string()});
}

void OppoSDK::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    std::vector<host::Secret> parts;
    // Two payloads are accepted: parts already split by the callback handler, or the whole login
    // text, which is split here. Another type leaves the list empty and fails the size check.
    if (const auto* split = std::any_cast<std::vector<host::Secret>>(&param)) {
        parts = *split;
    } else if (const std::optional<host::Secret> text = LoginText(param)) {
        for (const std::string& part : StringUtil::Split(text->Reveal(), '|')) parts.emplace_back(part);
    }
    if (parts.size() < 2) {
        DebugUtil::log("OppoSDK: the login has too few parts", DebugUtil::ERROR);
        return;
    }
    // The token comes first, the reverse of MZSDK's order: "t1|s9" gives token "t1" and ssoid
    // "s9".
    token = parts[0];
    ssoid = parts[1].Reveal();
    _isSDKLoginSuccess = true;
}

void OppoSDK::onLogout(const std::string& /*param*/) {
    // Resets the adapter's own state and does not call GameLogout.
    token = {};
    ssoid.clear();
    _isSDKLoginSuccess = false;
}

host::Secret OppoSDK::getAuthInfo() {
    AuthInfoVo vo;
    // The ssoid serves as both iuid and uid.
    vo.iuid = ssoid;
    vo.channelKey = channelId();
    vo.deviceId = deviceInfo();
    vo.token = token.Reveal();
    vo.uid = ssoid;
    vo.channel_code = CHANNEL;
    return host::Secret(vo.ToJson());
}
