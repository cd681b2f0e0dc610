#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// The Aligames store (UC). Login: the token in the first part.
class AligamesSDK : public SDKInterface {
public:
    static constexpr const char* CHANNEL = "aligames";

    std::string channelId() override { return "aligames_android"; }
    std::string getAuthChannel() override;
    bool showReGm() override { return false; }
    void login() override;
    void getHost() override { login(); }
    void logout() override;
    void exit() override;
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    host::Secret getAuthInfo() override;

    host::Secret token;
};
