#pragma once

#include "login/channels/StoreCallbackHandler.h"

// The answers of DuoKuSDK's channel SDK. A login answer carries the channel token: its text is
// never written to the log.
class DuoKuSDKCallbackHandler : public StoreCallbackHandler {
public:
    static inline DuoKuSDKCallbackHandler* Instance = nullptr;
    std::string_view ClassName() const override { return "DuoKuSDKCallbackHandler"; }

    void onInitSuccess(const std::string& text);
    void onInitFailed(const std::string& text);
    void onLoginSuccess(const std::string& text);
    void onLoginFailed(const std::string& text);
    void onLogoutSuccess(const std::string& text);
    void onLogoutFailed(const std::string& text);
    void onSwitchAccountSuccess(const std::string& text);
    void onPaySuccess(const std::string& text);
    void onPayCancel(const std::string& text);
    void onPayFailed(const std::string& text);
    void onExitSuccess(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::span<const Callback> Callbacks() const override;
    std::string StartLine() const override { return "DuoKu call back start"; }
};
