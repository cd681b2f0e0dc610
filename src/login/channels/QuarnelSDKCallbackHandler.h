#pragma once

#include <string>

#include "host/scene/Object.h"
#include "login/channels/BridgeCallbackHandler.h"

// The maker's account SDK's answers from the Android side, forwarded to the global adapter.
class QuarnelSDKCallbackHandler : public BridgeCallbackHandler {
public:
    static inline host::Handle<QuarnelSDKCallbackHandler> Instance;

    void onLoginSuccess(const std::string& result);
    void onLoginFailed(const std::string& msg);
    void onLogout(const std::string& msg);

protected:
    void Awake() override;
    void Start() override;
    void OnMessage(const std::string& method, const std::string& text) override;
};

// The iOS build's handler of the same channel.
class QuarnelIOSCallbackHandler : public BridgeCallbackHandler {
public:
    void onLoginSuccess(const std::string& userInfo);
    void onSwitchAccountSuccess(const std::string& userInfo);
    void onLoginFailed(const std::string& errMsg);
    void onLogoutSuccess();
    void onExitSuccess();

protected:
    void Start() override;
    void OnMessage(const std::string& method, const std::string& text) override;
};
