/*
 * Receives messages from the platform side and compares the method name to pick a handler, for
 * Android in one component and iOS in the other. Login results are wrapped as secrets before they
 * are logged or passed on. Both components speak to the current adapter through
 * MwsdkGameHandler::Sdk and skip that step when none is set. The iOS one also handles account
 * switch and exit.
 */
#include "login/channels/QuarnelSDKCallbackHandler.h"

#include "base/log/DebugUtil.h"
#include "base/text/FloatingTip.h"
#include "host/log/Secret.h"
#include "login/flow/MwsdkGameHandler.h"

namespace {

// Login results carry the channel's proof: they travel as secrets and are never logged.
host::Secret LoginResult(const std::string& text) { return host::Secret(text); }

void Title(const std::string& name, const std::string& details) {
    DebugUtil::log("----------title: " + name + ", message: " + details);
}

}  // namespace

void QuarnelSDKCallbackHandler::Awake() {
    BridgeCallbackHandler::Awake();
    // Registered after the base's Awake, so code that runs inside it does not yet find this
    // handler in Instance.
    Instance = this;
}

void QuarnelSDKCallbackHandler::Start() { DebugUtil::log("QuarnelSDKCallbackHandler start"); }

void QuarnelSDKCallbackHandler::OnMessage(const std::string& method, const std::string& text) {
    // The names are compared exactly, case included, and the first match ends the call.
    if (method == "onLoginSuccess") return onLoginSuccess(text);
    if (method == "onLoginFailed") return onLoginFailed(text);
    if (method == "onLogout") return onLogout(text);
    // The warning names the method but not its text, which might be a login result.
    DebugUtil::log("QuarnelSDKCallbackHandler: no callback " + method, DebugUtil::WARNING);
}

void QuarnelSDKCallbackHandler::onLoginSuccess(const std::string& result) {
    const host::Secret secret = LoginResult(result);
    DebugUtil::log("Quarnel Login success:");
    // The adapter splits the result and checks its flag; success here only means that the SDK
    // answered.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(secret);
}

void QuarnelSDKCallbackHandler::onLoginFailed(const std::string& msg) {
    DebugUtil::log("Quarnel Login Failed" + msg);
}

void QuarnelSDKCallbackHandler::onLogout(const std::string& msg) {
    DebugUtil::log("Quarnel Logout" + msg);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(msg);
}

void QuarnelIOSCallbackHandler::Start() { DebugUtil::log("QuarnelIOSCallbackHandler start"); }

void QuarnelIOSCallbackHandler::OnMessage(const std::string& method, const std::string& text) {
    if (method == "onLoginSuccess") return onLoginSuccess(text);
    if (method == "onSwitchAccountSuccess") return onSwitchAccountSuccess(text);
    if (method == "onLoginFailed") return onLoginFailed(text);
    // Logout and exit handlers take no argument, so the message text is dropped at this point.
    if (method == "onLogoutSuccess") return onLogoutSuccess();
    if (method == "onExitSuccess") return onExitSuccess();
    DebugUtil::log("QuarnelIOSCallbackHandler: no callback " + method, DebugUtil::WARNING);
}

void QuarnelIOSCallbackHandler::onLoginSuccess(const std::string& userInfo) {
    const host::Secret secret = LoginResult(userInfo);
    // The secret, not the raw text, is joined to the line, so host::Secret decides what the log
    // shows.
    Title("onLoginSuccess", "userInfo: " + secret);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(secret);
}

void QuarnelIOSCallbackHandler::onSwitchAccountSuccess(const std::string& userInfo) {
    const host::Secret secret = LoginResult(userInfo);
    Title("onSwitchAccountSuccess", "userInfo: " + secret);
    // Takes the same kind of payload as a login but enters through onSwitchAccount, so the adapter
    // can tell the two apart.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onSwitchAccount(secret);
}

void QuarnelIOSCallbackHandler::onLoginFailed(const std::string& errMsg) {
    Title("onLoginFailed", "msg: " + errMsg);
    // Asks the adapter for a logout, not onLogout, which would report one already done. The tip
    // appears even when there is no adapter.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->logout();
    FloatingTip::Show("登录失败:" + errMsg);
}

void QuarnelIOSCallbackHandler::onLogoutSuccess() {
    Title("onLogoutSuccess", "");
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout("");
}

void QuarnelIOSCallbackHandler::onExitSuccess() {
    Title("onExitSuccess", "");
    // Leaves the exit to the adapter's onExit; nothing is closed from here directly.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onExit("");
}
