#pragma once

#include <string>

#include "login/channels/ISDKInterface.h"

// The base of every store-channel adapter: a default for each operation, so that an adapter writes
// only what its channel does differently.
class SDKInterface : public ISDKInterface {
public:
    bool isSDKLoginSuccess() override;
    std::string appVersionName() override;
    std::string channelId() override { return {}; }
    int channleKey() override { return 0; }
    std::string deviceInfo() override;
    void login() override {}
    virtual void gameServerLogin() {}
    void createRole() override {}
    void enterGame() override {}
    void getHost() override {}
    // The main HUD's role panel shows itself again.
    void exit() override;
    void logout() override {}
    void roleUpgrade() override {}
    void getOrder(int /*id*/) override {}
    void pay(int /*id*/, const std::string& /*orderId*/, const std::string& /*ext*/) override {}
    void onInitFailed(const std::string& /*param*/) override {}
    // Records the funnel step of a channel login; adapters call it first, then read the result.
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& /*param*/) override {}
    void onSwitchAccount(const std::any& /*param*/) override {}
    void onExit(const std::string& /*param*/) override {}
    std::string getAuthChannel() override { return {}; }
    host::Secret getAuthInfo() override { return {}; }
    void setExt(const std::string& ext) override { _ext = ext; }
    std::string getExt() override { return _ext; }
    int getRechargeId() override { return _rechargeId; }
    bool canLoginout() override { return true; }
    bool showSelectLoginView() override { return false; }
    bool showReGm() override { return true; }
    void setChannel(const std::string& /*channel*/) override {}
    void scanFile(const std::string& filePath) override;

protected:
    // Asks the Android side to restart the application; adapters bind it to an error dialog's OK.
    void restartApplication();

    bool _isSDKLoginSuccess = false;
    std::string _ext;
    int _rechargeId = 0;
};
