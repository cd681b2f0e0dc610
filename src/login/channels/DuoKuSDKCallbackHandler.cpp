/*
 * Receives the answers of the DuoKu channel SDK and sorts them into two kinds. Login, account
 * switch and logout successes are forwarded to the adapter in MwsdkGameHandler::Sdk, which updates
 * the login state; the others, failures and payment results included, are just written to the log
 * with the "DuoKu " prefix. Callbacks supplies the table that ties message names to these methods.
 */
#include "login/channels/DuoKuSDKCallbackHandler.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/flow/MwsdkGameHandler.h"

namespace {

void Write(const std::string& words) { host::Log::Info(std::string("DuoKu ") + words); }

}  // namespace

void DuoKuSDKCallbackHandler::Awake() {
    // Instance is set before the base Awake runs, so code reached from there already finds this
    // handler.
    Instance = this;
    StoreCallbackHandler::Awake();
}

void DuoKuSDKCallbackHandler::OnDestroy() {
    // With handlers A and B awake in that order, destroying A leaves Instance at B; destroying B
    // sets it to null.
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> DuoKuSDKCallbackHandler::Callbacks() const {
    using H = DuoKuSDKCallbackHandler;
    // A new answer needs a row here as well as a method. The array is static because the span does
    // not own its rows.
    static constexpr Callback rows[] = {
        CallbackRow<H, &H::onInitSuccess>("onInitSuccess"),
        CallbackRow<H, &H::onInitFailed>("onInitFailed"),
        CallbackRow<H, &H::onLoginSuccess>("onLoginSuccess"),
        CallbackRow<H, &H::onLoginFailed>("onLoginFailed"),
        CallbackRow<H, &H::onLogoutSuccess>("onLogoutSuccess"),
        CallbackRow<H, &H::onLogoutFailed>("onLogoutFailed"),
        CallbackRow<H, &H::onSwitchAccountSuccess>("onSwitchAccountSuccess"),
        CallbackRow<H, &H::onPaySuccess>("onPaySuccess"),
        CallbackRow<H, &H::onPayCancel>("onPayCancel"),
        CallbackRow<H, &H::onPayFailed>("onPayFailed"),
        CallbackRow<H, &H::onExitSuccess>("onExitSuccess"),
    };
    return rows;
}

void DuoKuSDKCallbackHandler::onInitSuccess(const std::string& text) { Write("Init success:" + text); }

void DuoKuSDKCallbackHandler::onInitFailed(const std::string& text) { Write("Init Failed:" + text); }

void DuoKuSDKCallbackHandler::onLoginSuccess(const std::string& text) {
    Write("Login success:");
    // The whole "uid|token" text is wrapped unsplit; DuoKuSDK::Store takes it apart.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(host::Secret(text));
}

void DuoKuSDKCallbackHandler::onLoginFailed(const std::string& text) { Write("Login Failed" + text); }

void DuoKuSDKCallbackHandler::onLogoutSuccess(const std::string& text) {
    Write("Logout success" + text);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(text);
}

void DuoKuSDKCallbackHandler::onLogoutFailed(const std::string& text) { Write("Logout Failed" + text); }

void DuoKuSDKCallbackHandler::onSwitchAccountSuccess(const std::string& text) {
    Write("SwitchAccount success:");
    // Same text form as a login, but onSwitchAccount also ends the current game session through
    // GameLogout once the new account is stored.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onSwitchAccount(host::Secret(text));
}

void DuoKuSDKCallbackHandler::onPaySuccess(const std::string& text) { Write("Pay success" + text); }

void DuoKuSDKCallbackHandler::onPayCancel(const std::string& text) { Write("Pay cancel" + text); }

void DuoKuSDKCallbackHandler::onPayFailed(const std::string& text) { Write("Pay failed" + text); }

void DuoKuSDKCallbackHandler::onExitSuccess(const std::string& text) { Write("Exit Success" + text); }
