/*
 * Declares the receiver of the Xiaomi SDK's login, logout and payment answers, with the table that
 * ties their names to methods.
 */
#pragma once

#include "login/channels/StoreCallbackHandler.h"

// The Xiaomi SDK's answers.
class XiaoMiSDKCallBackHandler : public StoreCallbackHandler {
public:
    // Points at the handler that awoke last, and is null before the first one and after that one
    // is destroyed.
    static inline XiaoMiSDKCallBackHandler* Instance = nullptr;
    std::string_view ClassName() const override { return "XiaoMiSDKCallBackHandler"; }

    void onLoginSuccess(const std::string& str);
    void onLoginFailed(const std::string& msg);
    void onLogout(const std::string& msg);
    void onPaySuccess(const std::string& msg);
    void onPayCancel(const std::string& msg);
    void onPayFailed(const std::string& msg);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::span<const Callback> Callbacks() const override;
    std::string StartLine() const override { return "XiaoMi call back start"; }
};
