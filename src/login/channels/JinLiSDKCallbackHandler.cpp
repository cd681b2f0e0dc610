/*
 * Receives the Gionee SDK's answers, whose login and account switch texts are JSON. Those two are
 * parsed into a ChannelUserInfo before they reach the adapter in MwsdkGameHandler::Sdk, so the
 * adapter deals with a record and not with text. A logout success is forwarded as it came, and the
 * remaining answers end in the log.
 */
#include "login/channels/JinLiSDKCallbackHandler.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/MwsdkGameHandler.h"
#include "login/channels/ChannelUserInfo.h"

namespace {

void Write(const std::string& words) { host::Log::Info(std::string("jinli ") + words); }

}  // namespace

void JinLiSDKCallbackHandler::Awake() {
    Instance = this;
    StoreCallbackHandler::Awake();
}

void JinLiSDKCallbackHandler::OnDestroy() {
    // Clears the pointer just when it is still this handler's; a later Awake may have moved it on.
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> JinLiSDKCallbackHandler::Callbacks() const {
    using H = JinLiSDKCallbackHandler;
    // Static, so that the span handed to the base class stays valid. There are no payment rows.
    static constexpr Callback rows[] = {
        CallbackRow<H, &H::onInitSuccess>("onInitSuccess"),
        CallbackRow<H, &H::onInitFailed>("onInitFailed"),
        CallbackRow<H, &H::onLoginSuccess>("onLoginSuccess"),
        CallbackRow<H, &H::onLoginFailed>("onLoginFailed"),
        CallbackRow<H, &H::onLogoutSuccess>("onLogoutSuccess"),
        CallbackRow<H, &H::onLogoutFailed>("onLogoutFailed"),
        CallbackRow<H, &H::onSwitchAccountSuccess>("onSwitchAccountSuccess"),
        CallbackRow<H, &H::onExitSuccess>("onExitSuccess"),
    };
    return rows;
}

void JinLiSDKCallbackHandler::onInitSuccess(const std::string& text) { Write("Init success:" + text); }

void JinLiSDKCallbackHandler::onInitFailed(const std::string& text) { Write("Init Failed:" + text); }

void JinLiSDKCallbackHandler::onLoginSuccess(const std::string& text) {
    Write("Login success:");
    // Passing true asks FromJson to read the user's name too; the account switch below passes
    // false.
    const std::optional<ChannelUserInfo> info = ChannelUserInfo::FromJson(text, true);
    if (!info) {
        // The error line leaves the text out, since an unparsable answer can still contain the
        // token.
        host::Log::Error("jinli the login answer is not a JSON object");
        return;
    }
    // The any built from *info holds a ChannelUserInfo, the exact type JinLiSDK::Store casts to.
    // Passing the optional itself would make that cast fail.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(*info);
}

void JinLiSDKCallbackHandler::onLoginFailed(const std::string& text) { Write("Login Failed" + text); }

void JinLiSDKCallbackHandler::onLogoutSuccess(const std::string& text) {
    Write("Logout success" + text);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(text);
}

void JinLiSDKCallbackHandler::onLogoutFailed(const std::string& text) { Write("Logout Failed" + text); }

void JinLiSDKCallbackHandler::onSwitchAccountSuccess(const std::string& text) {
    Write("SwitchAccount success:");
    const std::optional<ChannelUserInfo> info = ChannelUserInfo::FromJson(text, false);
    if (!info) {
        host::Log::Error("jinli the login answer is not a JSON object");
        return;
    }
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onSwitchAccount(*info);
}

void JinLiSDKCallbackHandler::onExitSuccess(const std::string& text) { Write("Exit Success" + text); }
