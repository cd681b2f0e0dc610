/*
 * Receives the Huawei SDK's answers through the table in Callbacks. A login success is the one
 * answer that reaches the adapter in MwsdkGameHandler::Sdk; login failure, saved player info and
 * payment results are written to the log.
 */
#include "login/channels/HuaweiSDKCallBackHandler.h"

#include "host/log/Log.h"
#include "host/log/Secret.h"
#include "login/flow/MwsdkGameHandler.h"

void HuaweiSDKCallBackHandler::Awake() {
    Instance = this;
    StoreCallbackHandler::Awake();
}

void HuaweiSDKCallBackHandler::OnDestroy() {
    // A handler that has been replaced must not clear the pointer to its successor.
    if (Instance == this) Instance = nullptr;
    StoreCallbackHandler::OnDestroy();
}

std::span<const StoreCallbackHandler::Callback> HuaweiSDKCallBackHandler::Callbacks() const {
    using H = HuaweiSDKCallBackHandler;
    // The names are matched to methods by these texts, whose capitals differ: "OnLoginSuccess" but
    // "onPaySuccess".
    static constexpr Callback rows[] = {
        CallbackRow<H, &H::OnLoginSuccess>("OnLoginSuccess"),
        CallbackRow<H, &H::OnLoginFail>("OnLoginFail"),
        CallbackRow<H, &H::OnSavePlayerInfo>("OnSavePlayerInfo"),
        CallbackRow<H, &H::onPaySuccess>("onPaySuccess"),
        CallbackRow<H, &H::onPayCancel>("onPayCancel"),
        CallbackRow<H, &H::onPayFailed>("onPayFailed"),
    };
    return rows;
}

void HuaweiSDKCallBackHandler::OnLoginSuccess(const std::string& str) {
    // No log line is written here, since str holds the auth signature. It goes on as a
    // host::Secret.
    if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onTokenVerify(host::Secret(str));
}

void HuaweiSDKCallBackHandler::OnLoginFail(const std::string& str) {
    host::Log::Info("华为login fail " + str);
}
void HuaweiSDKCallBackHandler::OnSavePlayerInfo(const std::string& /*str*/) {
    host::Log::Info("save player info ok");
}
void HuaweiSDKCallBackHandler::onPaySuccess(const std::string& r) {
    host::Log::Info("华为支付成功返回结果：" + r);
}
void HuaweiSDKCallBackHandler::onPayCancel(const std::string& r) {
    host::Log::Info("华为支付返回结果取消：" + r);
}
void HuaweiSDKCallBackHandler::onPayFailed(const std::string& r) {
    host::Log::Info("华为支付返回结果失败：" + r);
}
