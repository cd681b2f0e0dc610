#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// Tencent's app store with its two account kinds, WeChat and QQ. The player chooses the kind on a
// screen of the game's own; the login result handed over by the callback handler is
// "openId|accessToken|pay data JSON". The payment starts only once the game server has created the
// order: a failed order ("-1") must never reach Tencent's payment screen.
class YSDK : public SDKInterface {
public:
    static constexpr int kWeChat = 1;
    static constexpr int kQQ = 2;

    std::string channelId() override { return "ysdk_android"; }
    std::string getAuthChannel() override { return "ysdk"; }
    void login() override;
    void getHost() override { login(); }
    void logout() override;
    bool showSelectLoginView() override { return true; }
    void exit() override;
    void getOrder(int id) override;
    // The game server's order reply: Tencent's payment of the row.
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    host::Secret getAuthInfo() override;

    void wxLogin();
    void qqLogin();

    // Asks for an order whose server address carries the pay data behind a vertical bar.
    static void RequestOrder(int id, const host::Secret& payData);

    std::string _openId;
    host::Secret _accessToken;
    int _type = 0;
};
