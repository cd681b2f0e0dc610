#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// Vivo's store. Login "userName|openId|authToken"; the order's extra text is "a#b", of which the
// payment passes b and then a.
class VivoSDK : public SDKInterface {
public:
    static constexpr const char* CHANNEL = "vivo";

    std::string channelId() override { return "vivo_android"; }
    int channleKey() override { return 2158; }
    std::string getAuthChannel() override;
    void login() override;
    void getHost() override { login(); }
    void logout() override;
    void enterGame() override;
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    host::Secret getAuthInfo() override;

    std::string userName;
    std::string openId;
    host::Secret authToken;
};
