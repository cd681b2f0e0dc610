#pragma once

#include "host/log/Secret.h"
#include "login/channels/StoreCallbackHandler.h"

// Tencent's answers. The login answer carries the tokens the game server needs for payment: the
// handler makes the pay data of them before it hands the login to the adapter.
class YSDKCallbackHandler : public StoreCallbackHandler {
public:
    std::string_view ClassName() const override { return "YSDKCallbackHandler"; }

    void onLoginSuccess(const std::string& result);
    void onLoginFailed(const std::string& errMsg);
    void onLogoutSuccess(const std::string& text);
    void onPaySuccess(const std::string& result);
    void onPayCancel(const std::string& result);
    void onPayFailed(const std::string& result);
    void onLoginTokenInvalid(const std::string& res);
    void onPayStatemPayUnkown(const std::string& res);
    void onPayStatemPayError(const std::string& res);
    // The Tencent order request with the pay data given.
    void getOrder(int id, const host::Secret& data);

protected:
    std::span<const Callback> Callbacks() const override;
    std::string StartLine() const override { return "YSDK call back start"; }
};
