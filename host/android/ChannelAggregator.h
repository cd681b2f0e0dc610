#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/log/Secret.h"

namespace host {

// The client package of a channel aggregator: one SDK on the Android side that wraps many stores
// behind one login, payment, role-report and exit interface. Headless there is no SDK: every call
// is recorded with its typed records, answers come from what a test or the demo set, and the
// callbacks are whatever a test calls on the registered listener.
class ChannelAggregator {
public:
    // The aggregator's user of a login or an account switch.
    struct User {
        std::string uid;
        std::string userName;
        Secret token;
        std::string errMsg;
    };
    // The role a report or a payment describes; every value a text.
    struct Role {
        std::string gameRoleBalance;
        std::string gameRoleID;
        std::string gameRoleLevel;
        std::string gameRoleName;
        std::string partyName;
        std::string serverID;
        std::string serverName;
        std::string vipLevel;
        std::string roleCreateTime;
        bool operator==(const Role&) const = default;
    };
    struct Order {
        std::string goodsID;
        std::string goodsName;
        int count = 0;
        double amount = 0;  // in yuan
        std::string cpOrderID;
        std::string extrasParams;
        bool operator==(const Order&) const = default;
    };
    struct PayResult {
        std::string orderId;  // the aggregator's
        std::string cpOrderId;
        std::string extraParam;
    };
    // The callbacks, on the main thread.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onInitSuccess() = 0;
        virtual void onInitFailed(const std::string& error) = 0;
        virtual void onLoginSuccess(const User& user) = 0;
        virtual void onSwitchAccountSuccess(const User& user) = 0;
        virtual void onLoginFailed(const std::string& error) = 0;
        virtual void onLogoutSuccess() = 0;
        virtual void onPaySuccess(const PayResult& result) = 0;
        virtual void onPayCancel(const PayResult& result) = 0;
        virtual void onPayFailed(const PayResult& result) = 0;
        virtual void onExitSuccess() = 0;
    };
    // One recorded call: its name ("login", "createRole", "enterGame", "updateRole", "pay",
    // "exit", "exitGame", "logout") and the records it carried.
    struct Call {
        std::string name;
        std::optional<Role> role;
        std::optional<Order> order;
    };

    ChannelAggregator() = delete;

    static void login();
    static void logout();
    static void createRole(const Role& role);
    static void enterGame(const Role& role);
    static void updateRole(const Role& role);
    static void pay(const Order& order, const Role& role);
    // Whether the store has an exit dialog of its own.
    static bool isChannelHasExitDialog();
    static void exit();
    static void exitGame();
    static std::string userId();
    static int channelType();
    // The listener of the callbacks (none: nobody hears them). Not owned.
    static void setListener(Listener* listener);
    static Listener* listener();

    static const std::vector<Call>& Calls();
    static void SetHasExitDialog(bool has);
    static void SetUserId(std::string uid);
    static void SetChannelType(int type);
    static void ResetForTests();
};

}  // namespace host
