/*
 * Turns the channel aggregator's events into calls on the adapter held in MwsdkGameHandler::Sdk.
 * Each event is logged first; init failure, login, account switch, logout and exit are then passed
 * on if an adapter exists. Init success, login failure and the three payment results end at the
 * log line.
 */
#include "login/channels/QuickSDKCallbackHandler.h"

#include "base/log/DebugUtil.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "login/flow/MwsdkGameHandler.h"

namespace {

using Aggregator = host::ChannelAggregator;

void QuickTitle(const std::string& name, const std::string& details) {
    DebugUtil::log("----------title: " + name + ", message: " + details);
}

std::string UserLine(const Aggregator::User& user) {
    return "uid: " + user.uid + " ,username: " + user.userName;
}

std::string PayLine(const Aggregator::PayResult& result) {
    return "orderId: " + result.orderId + ", cpOrderId: " + result.cpOrderId + " ,extraParam" +
           result.extraParam;
}

}  // namespace

void QuickSDKCallbackHandler::Awake() {
    Instance = this;
    if (host::Engine* engine = host::Engine::Current()) engine->Scenes().DontDestroyOnLoad(GetGameObject());
}

void QuickSDKCallbackHandler::Start() {
    DebugUtil::log("QuickSDKCallbackHandler start");
    // From here on the aggregator reports to this object, until OnDestroy withdraws it.
    Aggregator::setListener(this);
}

void QuickSDKCallbackHandler::OnDestroy() {
    // The slot is cleared only while it still holds this object: if another handler has registered
    // since, its registration must outlive this one.
    if (Aggregator::listener() == this) Aggregator::setListener(nullptr);
}

void QuickSDKCallbackHandler::onInitSuccess() { QuickTitle("onInitSuccess", ""); }

void QuickSDKCallbackHandler::onInitFailed(const std::string& error) {
    QuickTitle("onInitFailed", "msg: " + error);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onInitFailed(error);
}

void QuickSDKCallbackHandler::onLoginSuccess(const Aggregator::User& user) {
    QuickTitle("onLoginSuccess", UserLine(user));
    // The record is wrapped in a std::any, so the adapter gets it back only by casting to exactly
    // this User type.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(user);
}

void QuickSDKCallbackHandler::onSwitchAccountSuccess(const Aggregator::User& user) {
    QuickTitle("onSwitchAccountSuccess", UserLine(user));
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onSwitchAccount(user);
}

void QuickSDKCallbackHandler::onLoginFailed(const std::string& error) {
    QuickTitle("onLoginFailed", "msg: " + error);
}

void QuickSDKCallbackHandler::onLogoutSuccess() {
    QuickTitle("onLogoutSuccess", "");
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout("");
}

void QuickSDKCallbackHandler::onPaySuccess(const Aggregator::PayResult& result) {
    QuickTitle("onPaySuccess", PayLine(result));
}
void QuickSDKCallbackHandler::onPayCancel(const Aggregator::PayResult& result) {
    QuickTitle("onPayCancel", PayLine(result));
}
void QuickSDKCallbackHandler::onPayFailed(const Aggregator::PayResult& result) {
    QuickTitle("onPayFailed", PayLine(result));
}

void QuickSDKCallbackHandler::onExitSuccess() {
    QuickTitle("onExitSuccess", "");
    // With QuickSDKHandler as the adapter this ends in Aggregator::exitGame(), the second half of
    // an exit that its exit() began.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onExit("");
}
