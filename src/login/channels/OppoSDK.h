#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// Oppo's store. The handler hands over the login already split at its vertical bars: token, ssoid.
// The game cannot log the Oppo account out; the back key ends with Oppo's own exit.
class OppoSDK : public SDKInterface {
public:
    static constexpr const char* CHANNEL = "oppo";

    std::string channelId() override { return "oppo_android"; }
    std::string getAuthChannel() override { return CHANNEL; }
    bool canLoginout() override { return false; }
    void login() override;
    void getHost() override { login(); }
    void logout() override;
    void exit() override;
    void createRole() override { Send2Oppo_RoleInfos(); }
    void roleUpgrade() override { Send2Oppo_RoleInfos(); }
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    host::Secret getAuthInfo() override;

    void Send2Oppo_RoleInfos();

    host::Secret token;
    std::string ssoid;
};
