#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "login/channels/ISDKInterface.h"

struct RechargePo;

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

    // The quit dialog of the channels without an exit dialog of their own: OK runs `onOk`.
    static void showQuitDialog(std::function<void()> onOk);
    // Binds the purchase road to the global adapter (start-up does it once).
    static void BindRechargeChannel();

    // What the role reports hand the channels: the player's role and the selected server.
    struct RoleReport {
        std::int64_t roleId = 0;
        std::string roleName;
        std::int32_t level = 0;
        std::int32_t serverId = 0;   // nSelectedServerId of the stored login record
        std::string serverName;      // strServerName of the stored login record
        std::int64_t createTime = 0; // createDttm
        std::int32_t balance = 0;    // the gold ingots, resource point 100004
        std::int32_t guildPosition = 0;
        std::string guildName;
    };
    static RoleReport currentRole();

protected:
    // Asks the Android side to restart the application; adapters bind it to an error dialog's OK.
    void restartApplication();
    // The order request every adapter shares: the recharge row, the selected server's address,
    // then the order request to the game server. Silent when the row or the server is missing.
    static void requestOrder(int id);
    // The check before a payment: the row of an order the server made; none when it failed to
    // make one (the tip "获取订单失败！") or the id has no row.
    static const RechargePo* orderRow(int id, const std::string& orderId);

    bool _isSDKLoginSuccess = false;
    std::string _ext;
    int _rechargeId = 0;
};
