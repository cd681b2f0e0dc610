#pragma once

#include "login/channels/StoreCallbackHandler.h"

// The answers of Android360SDK's channel SDK. A login answer carries the channel token: its text is
// never written to the log.
class Android360SDKCallbackHandler : public StoreCallbackHandler {
public:
    static inline Android360SDKCallbackHandler* Instance = nullptr;
    std::string_view ClassName() const override { return "Android360SDKCallbackHandler"; }

    void onInitSuccess(const std::string& text);
    void onInitFailed(const std::string& text);
    void onLoginSuccess(const std::string& text);
    void onLoginFailed(const std::string& text);
    void onLogoutSuccess(const std::string& text);
    void onLogoutFailed(const std::string& text);
    void onExitSuccess(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::span<const Callback> Callbacks() const override;
    std::string StartLine() const override { return "360SDK call back start"; }
};
