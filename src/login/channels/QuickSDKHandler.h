#pragma once

#include <optional>
#include <string>

#include "host/android/ChannelAggregator.h"
#include "login/channels/SDKInterface.h"

// The channel aggregator's adapter: every call goes through the aggregator's client package, not
// the Android bridge.
class QuickSDKHandler : public SDKInterface {
public:
    QuickSDKHandler();

    void setChannel(const std::string& channel) override;
    void login() override;
    void getHost() override;
    void logout() override;
    void createRole() override;
    void enterGame() override;
    void roleUpgrade() override;
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void exit() override;
    void onInitFailed(const std::string& param) override;
    // param: the aggregator's user record (host::ChannelAggregator::User); anything else holds no user.
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    void onSwitchAccount(const std::any& param) override;
    void onExit(const std::string& param) override;
    std::string getAuthChannel() override;
    host::Secret getAuthInfo() override;
    std::string channelId() override { return CHANNEL; }
    int channleKey() override;

    // The role record of the reports and the payment.
    static host::ChannelAggregator::Role RoleRecord();
    const std::optional<host::ChannelAggregator::User>& UserInfo() const { return _userInfo; }

private:
    std::string CHANNEL;
    std::optional<host::ChannelAggregator::User> _userInfo;
    std::string _authChannel;
    int _type = 1;
};
