/*
 * Receives the channel SDK's answers and hands those that change the login to the current adapter.
 * Login and account switch arrive as JSON and are parsed into a ChannelUserInfo first, while a
 * logout goes on as plain text. The initialisation, failure and exit answers end in the log. With
 * no adapter set, a parsed answer is dropped.
 */
#include "login/channels/M4399SDKCallbackHandler.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/MwsdkGameHandler.h"
#include "login/channels/ChannelUserInfo.h"

namespace {

void Write(const std::string& words) { host::Log::Info(std::string("m4399 ") + words); }

}  // namespace

void M4399SDKCallbackHandler::Awake() {
    // Set ahead of the base's Awake, so code that runs from there can already reach this handler.
    Instance = this;
    StoreCallbackHandler::Awake();
}

void M4399SDKCallbackHandler::OnDestroy() {
    // Only the handler still registered clears the pointer; one that was replaced leaves its
    // successor in place.
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> M4399SDKCallbackHandler::Callbacks() const {
    using H = M4399SDKCallbackHandler;
    // Each row binds a callback name to its method at compile time. The array is static because
    // the caller receives only a view of it.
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

void M4399SDKCallbackHandler::onInitSuccess(const std::string& text) { Write("Init success:" + text); }

void M4399SDKCallbackHandler::onInitFailed(const std::string& text) { Write("Init Failed:" + text); }

void M4399SDKCallbackHandler::onLoginSuccess(const std::string& text) {
    Write("Login success:");
    const std::optional<ChannelUserInfo> info = ChannelUserInfo::FromJson(text, true);
    if (!info) {
        // The error does not quote the text, which may hold a token even when it cannot be parsed.
        host::Log::Error("m4399 the login answer is not a JSON object");
        return;
    }
    // The record is passed as a ChannelUserInfo because M4399SDK::Store accepts that exact type
    // and refuses others.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(*info);
}

void M4399SDKCallbackHandler::onLoginFailed(const std::string& text) { Write("Login Failed" + text); }

void M4399SDKCallbackHandler::onLogoutSuccess(const std::string& text) {
    Write("Logout success" + text);
    // Only a confirmed logout reaches the adapter; a failed one leaves its login state untouched.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(text);
}

void M4399SDKCallbackHandler::onLogoutFailed(const std::string& text) { Write("Logout Failed" + text); }

void M4399SDKCallbackHandler::onSwitchAccountSuccess(const std::string& text) {
    Write("SwitchAccount success:");
    const std::optional<ChannelUserInfo> info = ChannelUserInfo::FromJson(text, true);
    if (!info) {
        host::Log::Error("m4399 the login answer is not a JSON object");
        return;
    }
    // Differs from a login in its target: M4399SDK::onSwitchAccount also logs the game out once
    // the new record is stored.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onSwitchAccount(*info);
}

void M4399SDKCallbackHandler::onExitSuccess(const std::string& text) { Write("Exit Success" + text); }
