#include "login/channels/AligamesSDKCallbackHandler.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/MwsdkGameHandler.h"

namespace {

void Write(const std::string& words) { host::Log::Info(std::string("AligamesSDK ") + words); }

}  // namespace

void AligamesSDKCallbackHandler::Awake() {
    Instance = this;
    StoreCallbackHandler::Awake();
}

void AligamesSDKCallbackHandler::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> AligamesSDKCallbackHandler::Callbacks() const {
    using H = AligamesSDKCallbackHandler;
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

void AligamesSDKCallbackHandler::onInitSuccess(const std::string& text) { Write("Init success:" + text); }

void AligamesSDKCallbackHandler::onInitFailed(const std::string& text) { Write("Init Failed:" + text); }

void AligamesSDKCallbackHandler::onLoginSuccess(const std::string& text) {
    Write("Login success:");
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(host::Secret(text));
}

void AligamesSDKCallbackHandler::onLoginFailed(const std::string& text) { Write("Login Failed" + text); }

void AligamesSDKCallbackHandler::onLogoutSuccess(const std::string& text) {
    Write("Logout success" + text);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(text);
}

void AligamesSDKCallbackHandler::onLogoutFailed(const std::string& text) { Write("Logout Failed" + text); }

void AligamesSDKCallbackHandler::onExitSuccess(const std::string& text) { Write("Exit Success" + text); }
