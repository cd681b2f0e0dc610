#pragma once

#include "login/channels/StoreCallbackHandler.h"

// The answers of CoolpadSDK's channel SDK. A login answer carries the channel token: its text is
// never written to the log.
class CoolpadSDKCallbackHandler : public StoreCallbackHandler {
public:
    static inline CoolpadSDKCallbackHandler* Instance = nullptr;
    std::string_view ClassName() const override { return "CoolpadSDKCallbackHandler"; }

    void onInitSuccess(const std::string& text);
    void onLoginSuccess(const std::string& text);
    void onLoginFailed(const std::string& text);
    void onLogout(const std::string& text);
    void onSwitchAccountSuccess(const std::string& text);
    void onPaySuccess(const std::string& text);
    void onPayCancel(const std::string& text);
    void onPayFailed(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::span<const Callback> Callbacks() const override;
    std::string StartLine() const override { return "Coolpad call back start"; }
};
