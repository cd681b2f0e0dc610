#pragma once

#include <optional>
#include <string>

#include "host/log/Secret.h"
#include "login/channels/ChannelUserInfo.h"
#include "login/channels/SDKInterface.h"

// The Gionee (JinLi, Amigo) store as the first-scene handler chooses it. Its handler builds the user record
// of the JSON login answer; login and account switch hand that record over.
class JinLiSDK : public SDKInterface {
public:
    static constexpr const char* CHANNEL = "amigo";

    std::string channelId() override { return "amigo_android"; }
    std::string getAuthChannel() override;
    void login() override;
    void getHost() override { login(); }
    void logout() override;
    void exit() override;
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    void onSwitchAccount(const std::any& param) override;
    host::Secret getAuthInfo() override;

    std::optional<ChannelUserInfo> _userInfo;

private:
    bool Store(const std::any& param);
};
