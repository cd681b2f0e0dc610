/*
 * Receives the answers of the Coolpad channel SDK through the name-to-method table that Callbacks
 * returns. Login, account switch and logout answers are logged and then handed to the adapter in
 * MwsdkGameHandler::Sdk, while init, login failure and payment answers end in the log. Awake and
 * OnDestroy keep Instance pointing at the handler that awoke last.
 */
#include "login/channels/CoolpadSDKCallbackHandler.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/flow/MwsdkGameHandler.h"

namespace {

void Write(const std::string& words) { host::Log::Info(std::string("Coolpad ") + words); }

}  // namespace

void CoolpadSDKCallbackHandler::Awake() {
    Instance = this;
    StoreCallbackHandler::Awake();
}

void CoolpadSDKCallbackHandler::OnDestroy() {
    // If a second handler awoke before this one is destroyed, Instance already points at the
    // second, and clearing it here would lose that one.
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> CoolpadSDKCallbackHandler::Callbacks() const {
    using H = CoolpadSDKCallbackHandler;
    // Static storage is required: the returned span refers to this array after the method has
    // ended.
    static constexpr Callback rows[] = {
        CallbackRow<H, &H::onInitSuccess>("onInitSuccess"),
        CallbackRow<H, &H::onLoginSuccess>("onLoginSuccess"),
        CallbackRow<H, &H::onLoginFailed>("onLoginFailed"),
        CallbackRow<H, &H::onLogout>("onLogout"),
        CallbackRow<H, &H::onSwitchAccountSuccess>("onSwitchAccountSuccess"),
        CallbackRow<H, &H::onPaySuccess>("onPaySuccess"),
        CallbackRow<H, &H::onPayCancel>("onPayCancel"),
        CallbackRow<H, &H::onPayFailed>("onPayFailed"),
    };
    return rows;
}

void CoolpadSDKCallbackHandler::onInitSuccess(const std::string& text) { Write("Init success:" + text); }

void CoolpadSDKCallbackHandler::onLoginSuccess(const std::string& text) {
    Write("Login success:");
    // The token text travels on as a host::Secret; without an adapter the answer is dropped.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(host::Secret(text));
}

void CoolpadSDKCallbackHandler::onLoginFailed(const std::string& text) { Write("Login Failed" + text); }

void CoolpadSDKCallbackHandler::onLogout(const std::string& text) {
    Write("Logout" + text);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(text);
}

void CoolpadSDKCallbackHandler::onSwitchAccountSuccess(const std::string& text) {
    Write("SwitchAccount success:");
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onSwitchAccount(host::Secret(text));
}

void CoolpadSDKCallbackHandler::onPaySuccess(const std::string& text) {
    host::Log::Info("酷派支付成功返回结果：" + text);
}

void CoolpadSDKCallbackHandler::onPayCancel(const std::string& text) {
    host::Log::Info("酷派支付返回结果取消：" + text);
}

void CoolpadSDKCallbackHandler::onPayFailed(const std::string& text) {
    host::Log::Info("酷派支付返回结果失败：" + text);
}
