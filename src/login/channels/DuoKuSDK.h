/*
 * Declares the DuoKu adapter, which keeps the uid and token of the last accepted login for the
 * auth info.
 */
#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// Baidu DuoKu's store. Login and account switch: "uid|token".
class DuoKuSDK : public SDKInterface {
public:
    static constexpr const char* CHANNEL = "bDGame";

    std::string channelId() override { return "bDGame_android"; }
    std::string getAuthChannel() override;
    void login() override;
    // Asking for the host has no request of its own here; it starts a login.
    void getHost() override { login(); }
    // Forgets the login at once, before the channel answers.
    void logout() override;
    void exit() override;
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    void onSwitchAccount(const std::any& param) override;
    host::Secret getAuthInfo() override;

    host::Secret token;
    std::string uid;

private:
    // Returns false and leaves uid, token and the login flag untouched when param has fewer than
    // two parts.
    bool Store(const std::any& param);
};
