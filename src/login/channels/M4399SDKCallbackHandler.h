#pragma once

#include "login/channels/StoreCallbackHandler.h"

// The answers of M4399SDK's channel SDK. A login answer carries the channel token: its text is
// never written to the log.
class M4399SDKCallbackHandler : public StoreCallbackHandler {
public:
    static inline M4399SDKCallbackHandler* Instance = nullptr;
    std::string_view ClassName() const override { return "M4399SDKCallbackHandler"; }

    void onInitSuccess(const std::string& text);
    void onInitFailed(const std::string& text);
    void onLoginSuccess(const std::string& text);
    void onLoginFailed(const std::string& text);
    void onLogoutSuccess(const std::string& text);
    void onLogoutFailed(const std::string& text);
    void onSwitchAccountSuccess(const std::string& text);
    void onExitSuccess(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::span<const Callback> Callbacks() const override;
    std::string StartLine() const override { return "m4399 call back start"; }
};
