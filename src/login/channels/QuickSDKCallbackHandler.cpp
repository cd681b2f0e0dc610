#include "login/channels/QuickSDKCallbackHandler.h"

#include "base/log/DebugUtil.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "login/flow/MwsdkGameHandler.h"

namespace {

using Aggregator = host::ChannelAggregator;

void Title(const std::string& name, const std::string& details) {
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
    Aggregator::setListener(this);
}

void QuickSDKCallbackHandler::OnDestroy() {
    if (Aggregator::listener() == this) Aggregator::setListener(nullptr);
}

void QuickSDKCallbackHandler::onInitSuccess() { Title("onInitSuccess", ""); }

void QuickSDKCallbackHandler::onInitFailed(const std::string& error) {
    Title("onInitFailed", "msg: " + error);
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onInitFailed(error);
}

void QuickSDKCallbackHandler::onLoginSuccess(const Aggregator::User& user) {
    Title("onLoginSuccess", UserLine(user));
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(user);
}

void QuickSDKCallbackHandler::onSwitchAccountSuccess(const Aggregator::User& user) {
    Title("onSwitchAccountSuccess", UserLine(user));
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onSwitchAccount(user);
}

void QuickSDKCallbackHandler::onLoginFailed(const std::string& error) {
    Title("onLoginFailed", "msg: " + error);
}

void QuickSDKCallbackHandler::onLogoutSuccess() {
    Title("onLogoutSuccess", "");
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout("");
}

void QuickSDKCallbackHandler::onPaySuccess(const Aggregator::PayResult& result) {
    Title("onPaySuccess", PayLine(result));
}
void QuickSDKCallbackHandler::onPayCancel(const Aggregator::PayResult& result) {
    Title("onPayCancel", PayLine(result));
}
void QuickSDKCallbackHandler::onPayFailed(const Aggregator::PayResult& result) {
    Title("onPayFailed", PayLine(result));
}

void QuickSDKCallbackHandler::onExitSuccess() {
    Title("onExitSuccess", "");
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onExit("");
}
