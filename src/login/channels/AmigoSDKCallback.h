#pragma once

#include "login/channels/StoreCallbackHandler.h"

// The answers of AmigoSDK's channel SDK. A login answer carries the channel token: its text is
// never written to the log.
class AmigoSDKCallback : public StoreCallbackHandler {
public:
    static inline AmigoSDKCallback* Instance = nullptr;
    std::string_view ClassName() const override { return "AmigoSDKCallback"; }

    void onLoginSuccess(const std::string& text);
    void onLoginFailed(const std::string& text);
    void onLogout(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::span<const Callback> Callbacks() const override;
    std::string StartLine() const override { return "Amigo call back start"; }
};
