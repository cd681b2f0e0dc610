#include "login/channels/Android360SDKCallbackHandler.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/MwsdkGameHandler.h"

namespace {

void Write(const std::string& words) { host::Log::Info(std::string("360SDK ") + words); }

}  // namespace

void Android360SDKCallbackHandler::Awake() {
    Instance = this;
    StoreCallbackHandler::Awake();
}

void Android360SDKCallbackHandler::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> Android360SDKCallbackHandler::Callbacks() const {
    using H = Android360SDKCallbackHandler;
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

void Android360SDKCallbackHandler::onInitSuccess(const std::string& text) { Write("Init success:" + text); }

void Android360SDKCallbackHandler::onInitFailed(const std::string& text) { Write("Init Failed:" + text); }

void Android360SDKCallbackHandler::onLoginSuccess(const std::string& text) {
    Write("Login success:");
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(host::Secret(text));
}

void Android360SDKCallbackHandler::onLoginFailed(const std::string& text) { Write("Login Failed" + text); }

void Android360SDKCallbackHandler::onLogoutSuccess(const std::string& text) {
    Write("Logout success" + text);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(text);
}

void Android360SDKCallbackHandler::onLogoutFailed(const std::string& text) { Write("Logout Failed" + text); }

void Android360SDKCallbackHandler::onExitSuccess(const std::string& text) { Write("Exit Success" + text); }
