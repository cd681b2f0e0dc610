/*
 * Receives the answers of the channel SDK by name and acts on few of them. A login is split into
 * secret parts and handed to the current adapter, payment results are logged, and a confirmed exit
 * ends the application. The remaining answers have a row in the table but no effect.
 */
#include "login/channels/OppoSDKCallbackHandler.h"

#include <vector>

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/channels/ChannelServices.h"
#include "login/flow/MwsdkGameHandler.h"
#include "util/string/StringUtil.h"

void OppoSDKCallbackHandler::Awake() {
    Instance = this;
    StoreCallbackHandler::Awake();
}

void OppoSDKCallbackHandler::OnDestroy() {
    // Left alone when another handler has since registered itself, or that one would become
    // unreachable through Instance.
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> OppoSDKCallbackHandler::Callbacks() const {
    using H = OppoSDKCallbackHandler;
    // The rows are static because the span returned does not own them. A new callback needs a row
    // here as well as its method.
    static constexpr Callback rows[] = {
        CallbackRow<H, &H::onGetUserInfoByCpClientSuccess>("onGetUserInfoByCpClientSuccess"),
        CallbackRow<H, &H::onGetUserInfoByCpClientFailured>("onGetUserInfoByCpClientFailured"),
        CallbackRow<H, &H::onLoginSuccess>("onLoginSuccess"),
        CallbackRow<H, &H::onLoginFailured>("onLoginFailured"),
        CallbackRow<H, &H::onPaySuccess>("onPaySuccess"),
        CallbackRow<H, &H::onPayFailured>("onPayFailured"),
        CallbackRow<H, &H::onGetVerifiedInfoSuccess>("onGetVerifiedInfoSuccess"),
        CallbackRow<H, &H::onGetVerifiedInfoFailured>("onGetVerifiedInfoFailured"),
        CallbackRow<H, &H::onSendRoleInfoSuccess>("onSendRoleInfoSuccess"),
        CallbackRow<H, &H::onSendRoleInfoFailured>("onSendRoleInfoFailured"),
        CallbackRow<H, &H::onExit>("onExit"),
    };
    return rows;
}

// An empty body accepts the answer by name and changes nothing.
void OppoSDKCallbackHandler::onGetUserInfoByCpClientSuccess(const std::string& /*text*/) {}
void OppoSDKCallbackHandler::onGetUserInfoByCpClientFailured(const std::string& /*text*/) {}

void OppoSDKCallbackHandler::onLoginSuccess(const std::string& text) {
    host::Log::Info("onLoginSuccess");
    std::vector<host::Secret> parts;
    // Each part is wrapped on its own, so the token and the ssoid are both secrets from here on.
    for (const std::string& part : StringUtil::Split(text, '|')) parts.emplace_back(part);
    // OppoSDK::onTokenVerify looks for exactly a vector of secrets; a change of container or
    // element type here must be made there too.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(parts);
}

// A failed login leaves no log line and does not reach the adapter.
void OppoSDKCallbackHandler::onLoginFailured(const std::string& /*text*/) {}
// Payment results are only logged; neither the adapter nor the recharge data is touched from here.
void OppoSDKCallbackHandler::onPaySuccess(const std::string& text) { host::Log::Info("支付成功 " + text); }
void OppoSDKCallbackHandler::onPayFailured(const std::string& text) { host::Log::Info("支付失败 " + text); }
void OppoSDKCallbackHandler::onGetVerifiedInfoSuccess(const std::string& /*text*/) {}
void OppoSDKCallbackHandler::onGetVerifiedInfoFailured(const std::string& /*text*/) {}
void OppoSDKCallbackHandler::onSendRoleInfoSuccess(const std::string& /*text*/) {}
void OppoSDKCallbackHandler::onSendRoleInfoFailured(const std::string& /*text*/) {}

void OppoSDKCallbackHandler::onExit(const std::string& /*text*/) {
    // Ends the application directly, without going through the adapter.
    ChannelServices::QuitApplication();
    host::Log::Info("退出！");
}
