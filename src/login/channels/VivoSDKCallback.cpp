/*
 * Receives the Vivo SDK's answers by method name and passes them to the current channel adapter. A
 * login success and a logout go on to the adapter; a failed login and a payment result are only
 * logged.
 */
#include "login/channels/VivoSDKCallback.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/flow/MwsdkGameHandler.h"

namespace {

void Write(const std::string& words) { host::Log::Info(std::string("Vivo ") + words); }

}  // namespace

void VivoSDKCallback::Awake() {
    Instance = this;
    StoreCallbackHandler::Awake();
}

void VivoSDKCallback::OnDestroy() {
    // Only the handler that Instance points at clears it, so destroying an older one leaves a
    // newer one's pointer in place.
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> VivoSDKCallback::Callbacks() const {
    using H = VivoSDKCallback;
    // The returned span only points at these rows, so they must be static to outlive the call.
    static constexpr Callback rows[] = {
        CallbackRow<H, &H::onLoginSuccess>("onLoginSuccess"),
        CallbackRow<H, &H::onLoginFailed>("onLoginFailed"),
        CallbackRow<H, &H::onLogout>("onLogout"),
        CallbackRow<H, &H::onPayResult>("onPayResult"),
    };
    return rows;
}

void VivoSDKCallback::onLoginSuccess(const std::string& text) {
    Write("Login success:");
    // The login text holds the session, so it travels as a Secret and stays out of the log line
    // above.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(host::Secret(text));
}

void VivoSDKCallback::onLoginFailed(const std::string& text) { Write("Login Failed" + text); }

void VivoSDKCallback::onLogout(const std::string& text) {
    Write("Logout" + text);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(text);
}

void VivoSDKCallback::onPayResult(const std::string& text) { Write(text); }
