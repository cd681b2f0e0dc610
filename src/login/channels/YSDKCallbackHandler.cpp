/*
 * Turns the Tencent SDK's answers into messages for the game server and calls on the current
 * adapter. A successful login first builds the pay data, stores it and sends it to the server, and
 * only then reaches the adapter. Payment success, cancel and failure each send a command without
 * further fields, while a logout or an expired login ends the adapter's session.
 */
#include "login/channels/YSDKCallbackHandler.h"

#include <nlohmann/json.hpp>

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "host/log/Log.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/channels/AuthInfoVo.h"
#include "login/channels/ChannelServices.h"
#include "login/channels/YSDK.h"
#include "login/channels/YSDKPayData.h"

namespace {

void Send(int command) { NetMgr::Instance().SendRequest(ByteArray(command)); }

// A missing key or a value that is not a string gives empty text, so an answer with "pf": 5 yields
// an empty pf instead of an exception.
std::string Member(const nlohmann::json& root, const char* key) {
    const auto found = root.find(key);
    return found != root.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The shared way out for answers that end the login; it does nothing when no adapter exists.
void ChannelLogout() {
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout("");
}

}  // namespace

std::span<const StoreCallbackHandler::Callback> YSDKCallbackHandler::Callbacks() const {
    using H = YSDKCallbackHandler;
    static constexpr Callback rows[] = {
        CallbackRow<H, &H::onLoginSuccess>("onLoginSuccess"),
        CallbackRow<H, &H::onLoginFailed>("onLoginFailed"),
        CallbackRow<H, &H::onLogoutSuccess>("onLogoutSuccess"),
        CallbackRow<H, &H::onPaySuccess>("onPaySuccess"),
        CallbackRow<H, &H::onPayCancel>("onPayCancel"),
        CallbackRow<H, &H::onPayFailed>("onPayFailed"),
        CallbackRow<H, &H::onLoginTokenInvalid>("onLoginTokenInvalid"),
        CallbackRow<H, &H::onPayStatemPayUnkown>("onPayStatemPayUnkown"),
        CallbackRow<H, &H::onPayStatemPayError>("onPayStatemPayError"),
    };
    return rows;
}

void YSDKCallbackHandler::onLoginSuccess(const std::string& result) {
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
    // the next check catches.
    const nlohmann::json root = nlohmann::json::parse(result, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        host::Log::Error("YSDK: the login answer is not a JSON object");
        return;
    }
    // The adapter is needed twice below, for the chosen login type and to receive the login.
    if (!MwsdkGameHandler::Sdk) return;
    AuthInfoVo auth;
    // This runs before onTokenVerify(), so the adapter does not hold the new tokens yet. Only the
    // type, set when the player chose the account kind, and isDebug are taken from it.
    AuthInfoVo::FromJson(MwsdkGameHandler::Sdk->getAuthInfo().Reveal(), auth);
    YSDKPayData payData;
    payData.type = auth.type;
    payData.openkey = host::Secret(Member(root, auth.type == "2" ? "payToken" : "accessToken"));
    payData.pf = Member(root, "pf");
    payData.pfkey = Member(root, "pfKey");
    payData.isDebug = auth.isDebug;
    const host::Secret json = payData.ToJson();
    // Stored before the adapter hears of the login, so an order asked for from then on finds this
    // login's pay data.
    YSDKPayData::Store(json);
    ByteArray request(ProtocolIn::CMD_YSDKORDER_EXT);
    request.WriteString(json.Reveal());
    NetMgr::Instance().SendRequest(request);
    // The first field becomes the adapter's account id and the second its token. That token is the
    // accessToken for QQ too, although the QQ pay data carries the payToken.
    MwsdkGameHandler::Sdk->onTokenVerify(
        host::Secret(Member(root, "openId") + "|" + Member(root, "accessToken") + "|" + json.Reveal()));
}

void YSDKCallbackHandler::onLoginFailed(const std::string& errMsg) {
    ChannelServices::ShowDialog("登录失败", errMsg);
}

void YSDKCallbackHandler::onLogoutSuccess(const std::string& /*text*/) { ChannelLogout(); }

void YSDKCallbackHandler::onPaySuccess(const std::string& /*result*/) {
    Send(ProtocolIn::CMD_YSDKORDER_PAY);
    // The recharge id is only for the log line; it is 0 without an adapter, and the command has
    // already been sent.
    const int rechargeId = MwsdkGameHandler::Sdk ? MwsdkGameHandler::Sdk->getRechargeId() : 0;
    host::Log::Info("腾讯支付成功返回结果：" + std::to_string(rechargeId));
}

void YSDKCallbackHandler::onPayCancel(const std::string& result) {
    host::Log::Info("腾讯支付返回结果取消：" + result);
    // Cancel and failure send the same command, so the server is not told which of the two
    // happened.
    Send(ProtocolIn::CMD_YSDKORDER_FAIL);
}

void YSDKCallbackHandler::onPayFailed(const std::string& result) {
    host::Log::Info("腾讯支付返回结果失败：" + result);
    Send(ProtocolIn::CMD_YSDKORDER_FAIL);
}

void YSDKCallbackHandler::onLoginTokenInvalid(const std::string& res) {
    host::Log::Info("腾讯支付登录态过期:" + res);
    // An expired login takes the same path as onLogoutSuccess(): the adapter forgets the account
    // and logs the game out.
    ChannelLogout();
}

void YSDKCallbackHandler::onPayStatemPayUnkown(const std::string& res) {
    host::Log::Info("腾讯支付结果未知:" + res);
    ChannelLogout();
}

void YSDKCallbackHandler::onPayStatemPayError(const std::string& res) {
    host::Log::Info("腾讯支付异常:" + res);
    ChannelLogout();
}

// Uses the pay data passed in, whereas YSDK::getOrder() reads the stored one.
void YSDKCallbackHandler::getOrder(int id, const host::Secret& data) { YSDK::RequestOrder(id, data); }
