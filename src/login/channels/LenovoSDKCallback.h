#pragma once

#include "login/channels/StoreCallbackHandler.h"

// The answers of LenovoSDK's channel SDK. A login answer carries the channel token: its text is
// never written to the log.
class LenovoSDKCallback : public StoreCallbackHandler {
public:
    static inline LenovoSDKCallback* Instance = nullptr;
    std::string_view ClassName() const override { return "LenovoSDKCallback"; }

    void onLoginSuccess(const std::string& text);
    void onLoginFailed(const std::string& text);
    void onLogout(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::span<const Callback> Callbacks() const override;
    std::string StartLine() const override { return "lenovo call back start"; }
};
