#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// Coolpad's store. Login and account switch: the token in the first part. Its payment passes the
// token the authentication service answered (getExt).
class CoolpadSDK : public SDKInterface {
public:
    static constexpr const char* CHANNEL = "openapi";

    std::string channelId() override { return "openapi_android"; }
    std::string getAuthChannel() override;
    void login() override;
    void getHost() override { login(); }
    void logout() override;
    void exit() override;
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    void onSwitchAccount(const std::any& param) override;
    host::Secret getAuthInfo() override;

    host::Secret token;
};
