/*
 * Declares the Xiaomi adapter, whose login state is the user id and the session kept between the
 * login result and the logout.
 */
#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// The Xiaomi app store's adapter. Its login result is "uid|session".
class XiaoMiSDK : public SDKInterface {
public:
    std::string channelId() override { return "miGame_android"; }
    int channleKey() override { return 2157; }
    std::string getAuthChannel() override { return "miGame"; }
    void login() override;
    // Asking for the host starts the login at once, with no screen of the game's own in between.
    void getHost() override { login(); }
    void logout() override;
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    host::Secret getAuthInfo() override;

    // Both are set together by onTokenVerify() and emptied together by onLogout().
    std::string uid;
    host::Secret session;
};
