/*
 * Receives the channel SDK's answers and forwards the two that change the login, a successful
 * login and a successful logout, to the current adapter. The others end in the log. The login text
 * goes on whole, and MZSDK::onTokenVerify splits it.
 */
#include "login/channels/MZSDKCallbackHandler.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/MwsdkGameHandler.h"

namespace {

void Write(const std::string& words) { host::Log::Info(std::string("MZSDK ") + words); }

}  // namespace

void MZSDKCallbackHandler::Awake() {
    Instance = this;
    StoreCallbackHandler::Awake();
}

void MZSDKCallbackHandler::OnDestroy() {
    // The check matters when a second handler woke before this one was destroyed: its registration
    // is kept.
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> MZSDKCallbackHandler::Callbacks() const {
    using H = MZSDKCallbackHandler;
    // Static storage keeps the rows valid behind the returned span.
    static constexpr Callback rows[] = {
        CallbackRow<H, &H::onInitSuccess>("onInitSuccess"),
        CallbackRow<H, &H::onInitFailed>("onInitFailed"),
        CallbackRow<H, &H::onLoginSuccess>("onLoginSuccess"),
        CallbackRow<H, &H::onLoginFailed>("onLoginFailed"),
        CallbackRow<H, &H::onLogoutSuccess>("onLogoutSuccess"),
        CallbackRow<H, &H::onLogoutFailed>("onLogoutFailed"),
        CallbackRow<H, &H::onExitSuccess>("onExitSuccess"),
    };
    return rows;
}

void MZSDKCallbackHandler::onInitSuccess(const std::string& text) { Write("Init success:" + text); }

void MZSDKCallbackHandler::onInitFailed(const std::string& text) { Write("Init Failed:" + text); }

void MZSDKCallbackHandler::onLoginSuccess(const std::string& text) {
    // The fixed words stand alone because the text holds the token.
    Write("Login success:");
    // Wrapped as a secret before it leaves, so the adapter has to call Reveal to read it.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(host::Secret(text));
}

void MZSDKCallbackHandler::onLoginFailed(const std::string& text) { Write("Login Failed" + text); }

void MZSDKCallbackHandler::onLogoutSuccess(const std::string& text) {
    Write("Logout success" + text);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(text);
}

// The adapter is not told, so its iuid, token and login flag remain.
void MZSDKCallbackHandler::onLogoutFailed(const std::string& text) { Write("Logout Failed" + text); }

void MZSDKCallbackHandler::onExitSuccess(const std::string& text) { Write("Exit Success" + text); }
