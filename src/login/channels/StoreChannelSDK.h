#pragma once

#include <optional>
#include <string>

#include "host/log/Secret.h"
#include "login/channels/ChannelUserInfo.h"
#include "login/channels/SDKInterface.h"
#include "login/channels/StoreChannelRow.h"

// The adapter of the store channels that differ only in their row: the channel's names and key,
// its exit call, how its login message reads, what its authentication record carries, what it is
// told of the role and which fields its payment passes. Login and logout are the channel's "login"
// and "logout".
template <const StoreChannelRow& Row>
class StoreChannelSDK : public SDKInterface {
public:
    static constexpr const char* CHANNEL = Row.channel;
    static constexpr const StoreChannelRow& row = Row;
    static_assert(Row.payArgs <= Row.pay.size(),
                  "a payment takes at most as many arguments as its row holds");

    std::string channelId() override { return Row.channelId; }
    int channleKey() override { return Row.channelKey; }
    std::string getAuthChannel() override;
    bool showReGm() override { return Row.showReGm; }
    void login() override;
    void getHost() override { login(); }
    void logout() override;
    void exit() override;
    void createRole() override;
    void enterGame() override;
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    void onSwitchAccount(const std::any& param) override;
    host::Secret getAuthInfo() override;

    // The login as the channel delivered it: token, account id and name from a text, or the user
    // record.
    host::Secret token;
    std::string uid;
    std::string userName;
    std::optional<ChannelUserInfo> _userInfo;

private:
    bool Store(const std::any& param, bool switched);
    void ReportRole(bool entering);
};
