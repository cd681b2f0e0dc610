/*
 * Adapts the game's login, role report, payment and exit operations to the channel aggregator's
 * client. Requests go out through static Aggregator calls, and the answers come back later through
 * the on... methods, which keep the user record and the login flag. getAuthInfo then builds the
 * login credentials from that record, so it has a user to report only after onTokenVerify or
 * onSwitchAccount has stored one. A payment takes two steps: getOrder asks for an order, and pay
 * hands the finished order to the aggregator.
 */
#include "login/channels/QuickSDKHandler.h"

#include <charconv>
#include <string>
#include <system_error>

#include "base/log/DebugUtil.h"
#include "core/records/RechargePo.h"
#include "host/mvc/Facade.h"
#include "login/flow/UserProxy.h"
#include "login/channels/AuthInfoVo.h"
#include "ui/dialog/MessageBox.h"

namespace {

using Aggregator = host::ChannelAggregator;

// Logs the player out on the game's side without calling the aggregator; with no facade or no
// UserProxy it does nothing.
void LocalLogout() {
    host::Facade* facade = host::Facade::Current();
    if (UserProxy* user = facade ? facade->RetrieveProxy<UserProxy>() : nullptr) user->OnLogoutHandler();
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so an empty or
// foreign value becomes nullopt.
std::optional<Aggregator::User> UserOf(const std::any& param) {
    if (const auto* user = std::any_cast<Aggregator::User>(&param)) return *user;
    return std::nullopt;
}

// The row's price in yuan; 0 for a text that is no number.
double Amount(const std::string& price) {
    double value = 0;
    const auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), value);
    // The whole text must be consumed: "30.5" gives 30.5, while "30x" stops at the x and gives 0,
    // as an empty text does.
    return error == std::errc() && end == price.data() + price.size() ? value : 0;
}

}  // namespace

QuickSDKHandler::QuickSDKHandler() : CHANNEL("quick"), _authChannel("quick") {}

// The two known names also select the authentication channel and type: "Quick_2nd" gives
// "quickNew" and 2. Another name changes CHANNEL alone and leaves the earlier pair in place.
void QuickSDKHandler::setChannel(const std::string& channel) {
    CHANNEL = channel;
    if (channel == "Quick_1st") {
        _authChannel = "quick";
        _type = 1;
    } else if (channel == "Quick_2nd") {
        _authChannel = "quickNew";
        _type = 2;
    }
}

void QuickSDKHandler::login() {
    DebugUtil::log("----------开始QuickSDK渠道登录");
    Aggregator::login();
}

void QuickSDKHandler::getHost() {
    DebugUtil::log("----------开始QuickSDK登陆");
    // This starts the same aggregator login as login() does; no host is fetched here.
    Aggregator::login();
}

void QuickSDKHandler::logout() {
    DebugUtil::log("----------开始QuickSDK账号登出");
    Aggregator::logout();
}

// Numbers are sent as text. Whatever currentRole() could not find keeps its default, so a missing
// role is reported with ID "0" and an empty name. The VIP level is a constant, not read from the
// player.
Aggregator::Role QuickSDKHandler::RoleRecord() {
    const RoleReport role = currentRole();
    Aggregator::Role record;
    record.gameRoleBalance = std::to_string(role.balance);
    record.gameRoleID = std::to_string(role.roleId);
    record.gameRoleLevel = std::to_string(role.level);
    record.gameRoleName = role.roleName;
    record.serverID = std::to_string(role.serverId);
    record.serverName = role.serverName;
    record.vipLevel = "1";
    record.roleCreateTime = std::to_string(role.createTime);
    return record;
}

void QuickSDKHandler::createRole() { Aggregator::createRole(RoleRecord()); }
void QuickSDKHandler::enterGame() { Aggregator::enterGame(RoleRecord()); }
void QuickSDKHandler::roleUpgrade() { Aggregator::updateRole(RoleRecord()); }

void QuickSDKHandler::getOrder(int id) { requestOrder(id); }

void QuickSDKHandler::pay(int id, const std::string& orderId, const std::string& /*ext*/) {
    const RechargePo* row = orderRow(id, orderId);
    // Without a row, nothing reaches the aggregator.
    if (!row) return;
    Aggregator::Order order;
    order.goodsID = row->androidID;
    order.goodsName = row->titleName;
    order.count = 1;
    order.amount = Amount(row->price);
    order.cpOrderID = orderId;
    Aggregator::pay(order, RoleRecord());
}

void QuickSDKHandler::exit() {
    // A channel with its own exit dialog is asked directly, so that the player does not have to
    // confirm twice; otherwise the game's dialog asks first.
    if (Aggregator::isChannelHasExitDialog()) {
        Aggregator::exit();
        return;
    }
    showQuitDialog([] { Aggregator::exit(); });
}

void QuickSDKHandler::onInitFailed(const std::string& param) {
    // The dialog's callback holds a plain this, so the adapter has to stay alive until the dialog
    // is answered.
    MessageBox::Show(
        "sdk初始化失败回调处理", param, [this] { restartApplication(); }, MessageBoxStyleType::OK, {}, {}, 0,
        {}, {}, CanvasLayerOption::Overlay);
}

void QuickSDKHandler::onTokenVerify(const std::any& param) {
    SDKInterface::onTokenVerify(param);
    DebugUtil::log("----------sdk登录成功回调处理");
    _userInfo = UserOf(param);
    _isSDKLoginSuccess = true;
}

void QuickSDKHandler::onLogout(const std::string& /*param*/) {
    DebugUtil::log("----------账号登出回调处理");
    // The stored login is cleared before the game's logout runs, so code reached from there
    // already sees the account as gone.
    _userInfo.reset();
    _isSDKLoginSuccess = false;
    LocalLogout();
}

void QuickSDKHandler::onSwitchAccount(const std::any& param) {
    DebugUtil::log("----------切换账号成功回调处理");
    // Unlike onLogout, this keeps a login: the new account is stored before the old game session
    // ends, and the next getAuthInfo() reports the new one.
    _userInfo = UserOf(param);
    _isSDKLoginSuccess = true;
    LocalLogout();
}

void QuickSDKHandler::onExit(const std::string& /*param*/) { Aggregator::exitGame(); }

std::string QuickSDKHandler::getAuthChannel() {
    DebugUtil::log("----------获得登陆认证的渠道号: " + _authChannel);
    return _authChannel;
}

int QuickSDKHandler::channleKey() { return Aggregator::channelType(); }

host::Secret QuickSDKHandler::getAuthInfo() {
    AuthInfoVo info;
    // With no stored user, iuid, accName and token keep the defaults of AuthInfoVo, while the
    // channel and device fields are still filled.
    if (_userInfo) {
        info.iuid = _userInfo->uid;
        info.accName = _userInfo->userName;
        info.token = _userInfo->token.Reveal();
    }
    info.channelKey = channelId();
    info.deviceId = deviceInfo();
    info.uid = Aggregator::userId();
    info.channel_code = std::to_string(Aggregator::channelType());
    info.type = std::to_string(_type);
    // The token was unwrapped to go into the JSON, so the whole text is wrapped in a Secret again.
    return host::Secret(info.ToJson());
}
