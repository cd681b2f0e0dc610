#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// Lenovo's store. Its login is one text, the token, which is also the account's id.
class LenovoSDK : public SDKInterface {
public:
    static constexpr const char* CHANNEL = "lenovo";

    std::string channelId() override { return "lenovo_android"; }
    int channleKey() override { return 2160; }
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

    host::Secret token;
};
