/*
 * Takes the channel's login and logout answers and passes them to the current adapter,
 * MwsdkGameHandler::Sdk; a failed login ends in the log.
 */
#include "login/channels/LenovoSDKCallback.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/flow/MwsdkGameHandler.h"

namespace {

void Write(const std::string& words) { host::Log::Info(std::string("lenovo ") + words); }

}  // namespace

void LenovoSDKCallback::Awake() {
    Instance = this;
    StoreCallbackHandler::Awake();
}

void LenovoSDKCallback::OnDestroy() {
    // A newer handler may have taken Instance over by now; its pointer must survive the end of
    // this one.
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> LenovoSDKCallback::Callbacks() const {
    using H = LenovoSDKCallback;
    // The returned span only points at the rows, so they must be static to outlive the call.
    static constexpr Callback rows[] = {
        CallbackRow<H, &H::onLoginSuccess>("onLoginSuccess"),
        CallbackRow<H, &H::onLoginFailed>("onLoginFailed"),
        CallbackRow<H, &H::onLogout>("onLogout"),
    };
    return rows;
}

void LenovoSDKCallback::onLoginSuccess(const std::string& text) {
    Write("Login success:");
    // With no adapter set the login answer is dropped, not kept for later.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(host::Secret(text));
}

void LenovoSDKCallback::onLoginFailed(const std::string& text) { Write("Login Failed" + text); }

void LenovoSDKCallback::onLogout(const std::string& text) {
    Write("Logout" + text);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(text);
}
