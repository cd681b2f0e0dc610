#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// The maker's own channel (its site, two game-community stores and its partners): login, logout,
// the role-login report and payment over the Android bridge.
class QuarnelSDK : public SDKInterface {
public:
    static constexpr const char* kAuthChannel = "quarnel";

    void setChannel(const std::string& channel) override;
    void login() override;
    void getHost() override;
    void logout() override;
    void enterGame() override;
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    // The login result: verify flag, user name, signature and login time joined by "|".
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    std::string getAuthChannel() override;
    host::Secret getAuthInfo() override;
    std::string channelId() override { return CHANNEL; }
    int channleKey() override { return gameId_android; }
    // The device IMEI from the Android side.
    std::string deviceInfo() override;

    const std::string& UserName() const { return userName; }
    const std::string& Verify() const { return verify; }
    const std::string& LoginTime() const { return loginTime; }

private:
    std::string CHANNEL;
    std::string verify;
    std::string userName;
    host::Secret sign;
    std::string loginTime;
    int gameId_android = 39;
};

// The iOS build's adapter of the same channel: every default.
class QuarnelIOSHandler : public SDKInterface {};
