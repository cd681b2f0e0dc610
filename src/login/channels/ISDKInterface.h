#pragma once

#include <any>
#include <string>

#include "host/log/Secret.h"

// The one interface through which the client talks to the store channel the package was built
// for: login, role reports, orders and payment, the channel's callbacks, and what the login road
// asks of the channel. Operations in slot order.
class ISDKInterface {
public:
    virtual ~ISDKInterface() = default;

    virtual void login() = 0;
    virtual void createRole() = 0;
    virtual void enterGame() = 0;
    virtual void getHost() = 0;
    virtual void exit() = 0;
    virtual void logout() = 0;
    virtual void roleUpgrade() = 0;
    virtual void getOrder(int id) = 0;
    virtual void pay(int id, const std::string& orderId, const std::string& ext) = 0;
    virtual void onInitFailed(const std::string& param) = 0;
    // The channel's login result: a text for the channels behind the Android bridge, a typed
    // record for the aggregator.
    virtual void onTokenVerify(const std::any& param) = 0;
    virtual void onLogout(const std::string& param) = 0;
    virtual void onSwitchAccount(const std::any& param) = 0;
    virtual void onExit(const std::string& param) = 0;
    virtual bool isSDKLoginSuccess() = 0;
    virtual std::string appVersionName() = 0;
    virtual std::string channelId() = 0;
    virtual int channleKey() = 0;
    virtual std::string deviceInfo() = 0;
    virtual std::string getAuthChannel() = 0;
    // The auth-info JSON posted to the authentication service; it carries the channel's login
    // proof.
    virtual host::Secret getAuthInfo() = 0;
    virtual void setExt(const std::string& ext) = 0;
    virtual std::string getExt() = 0;
    virtual int getRechargeId() = 0;
    virtual bool canLoginout() = 0;
    virtual bool showSelectLoginView() = 0;
    virtual bool showReGm() = 0;
    virtual void setChannel(const std::string& channel) = 0;
    virtual void scanFile(const std::string& filePath) = 0;
};
