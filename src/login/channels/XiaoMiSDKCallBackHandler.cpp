/*
 * Takes the Xiaomi SDK's answers by method name, logs them, and hands login and logout to the
 * current adapter. The three payment answers change no state here. Awake and OnDestroy keep the
 * shared Instance pointer in step with the handler's life.
 */
#include "login/channels/XiaoMiSDKCallBackHandler.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/flow/MwsdkGameHandler.h"

void XiaoMiSDKCallBackHandler::Awake() {
    // Set ahead of the base Awake, so Instance is already valid while that runs.
    Instance = this;
    StoreCallbackHandler::Awake();
}

void XiaoMiSDKCallBackHandler::OnDestroy() {
    // If a second handler has awoken since, Instance points at that one and must not be cleared
    // here.
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> XiaoMiSDKCallBackHandler::Callbacks() const {
    using H = XiaoMiSDKCallBackHandler;
    // Static storage keeps the rows alive behind the returned span. A new answer needs a row here
    // as well as its method.
    static constexpr Callback rows[] = {
        CallbackRow<H, &H::onLoginSuccess>("onLoginSuccess"),
        CallbackRow<H, &H::onLoginFailed>("onLoginFailed"),
        CallbackRow<H, &H::onLogout>("onLogout"),
        CallbackRow<H, &H::onPaySuccess>("onPaySuccess"),
        CallbackRow<H, &H::onPayCancel>("onPayCancel"),
        CallbackRow<H, &H::onPayFailed>("onPayFailed"),
    };
    return rows;
}

void XiaoMiSDKCallBackHandler::onLoginSuccess(const std::string& str) {
    host::Log::Info("XiaoMi Login success");
    // Without an adapter the login is dropped; the log line above leaves out the session text.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(host::Secret(str));
}

void XiaoMiSDKCallBackHandler::onLoginFailed(const std::string& msg) {
    host::Log::Info("XiaoMi Login Failed" + msg);
}

void XiaoMiSDKCallBackHandler::onLogout(const std::string& msg) {
    host::Log::Info("XiaoMi Logout" + msg);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(msg);
}

void XiaoMiSDKCallBackHandler::onPaySuccess(const std::string& msg) {
    host::Log::Info("XiaoMi Pay success" + msg);
}
void XiaoMiSDKCallBackHandler::onPayCancel(const std::string& msg) {
    host::Log::Info("XiaoMi Pay cancel" + msg);
}
void XiaoMiSDKCallBackHandler::onPayFailed(const std::string& msg) {
    host::Log::Info("XiaoMi Pay failed" + msg);
}
