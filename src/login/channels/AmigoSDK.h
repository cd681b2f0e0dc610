#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// The second Gionee (Amigo) adapter, complete beside JinLiSDK; no platform id chooses it. Login:
// "playerId|userId|amigoToken".
class AmigoSDK : public SDKInterface {
public:
    static constexpr const char* CHANNEL = "amigo";

    std::string channelId() override { return "amigo_android"; }
    int channleKey() override { return 2159; }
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

    std::string playerId;
    std::string userId;
    host::Secret amigoToken;
};
