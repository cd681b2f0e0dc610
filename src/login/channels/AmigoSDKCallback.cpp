#include "login/channels/AmigoSDKCallback.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/flow/MwsdkGameHandler.h"

namespace {

void Write(const std::string& words) { host::Log::Info(std::string("Amigo ") + words); }

}  // namespace

void AmigoSDKCallback::Awake() {
    Instance = this;
    StoreCallbackHandler::Awake();
}

void AmigoSDKCallback::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> AmigoSDKCallback::Callbacks() const {
    using H = AmigoSDKCallback;
    static constexpr Callback rows[] = {
        CallbackRow<H, &H::onLoginSuccess>("onLoginSuccess"),
        CallbackRow<H, &H::onLoginFailed>("onLoginFailed"),
        CallbackRow<H, &H::onLogout>("onLogout"),
    };
    return rows;
}

void AmigoSDKCallback::onLoginSuccess(const std::string& text) {
    Write("Login success:");
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(host::Secret(text));
}

void AmigoSDKCallback::onLoginFailed(const std::string& text) { Write("Login Failed" + text); }

void AmigoSDKCallback::onLogout(const std::string& text) {
    Write("Logout" + text);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(text);
}
