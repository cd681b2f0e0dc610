#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// The Huawei app store's adapter. Its login result has six fields: auth flag, player id, player
// name, player level, auth signature, time stamp. The channel account cannot be logged out from
// the game: a logout opens the login again.
class HuaweiSDK : public SDKInterface {
public:
    std::string channelId() override { return "huawei_android"; }
    std::string getAuthChannel() override { return "huawei"; }
    void login() override;
    void getHost() override { login(); }
    void logout() override { login(); }
    bool canLoginout() override { return false; }
    void exit() override;
    void createRole() override { SavePlayerInfo(); }
    void roleUpgrade() override { SavePlayerInfo(); }
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& /*param*/) override { _isSDKLoginSuccess = false; }
    host::Secret getAuthInfo() override;

    std::string isAuth;
    std::string playerId;
    std::string playerName;
    std::string playerLv;
    host::Secret authSigh;
    std::string ts;

private:
    void SavePlayerInfo();
};
