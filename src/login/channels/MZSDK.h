/*
 * Declares an adapter of the common SDK interface that keeps both halves of the login as its own
 * state.
 */
#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// Meizu's store. Login: "iuid|token".
class MZSDK : public SDKInterface {
public:
    // The name given by getAuthChannel; the authentication data carries channelId's longer form as
    // channelKey.
    static constexpr const char* CHANNEL = "meiZu";

    std::string channelId() override { return "meiZu_android"; }
    std::string getAuthChannel() override;
    void login() override;
    void getHost() override { login(); }
    void logout() override;
    void exit() override;
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    host::Secret getAuthInfo() override;

    // Set together with the token by onTokenVerify and emptied with it by onLogout.
    std::string iuid;
    host::Secret token;
};
