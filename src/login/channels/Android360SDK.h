#pragma once

#include <string>

#include "host/log/Secret.h"
#include "login/channels/SDKInterface.h"

// 360's store. Every role event goes to 360 as one report of seventeen fields joined by vertical
// bars, so a field that holds a bar would shift every field behind it: such a report is not sent.
class Android360SDK : public SDKInterface {
public:
    static constexpr const char* CHANNEL = "game360";

    std::string channelId() override { return "game360_android"; }
    std::string getAuthChannel() override;
    void login() override;
    void getHost() override { login(); }
    void logout() override;
    void exit() override;
    void createRole() override { sendRoleInfo("createRole"); }
    void enterGame() override { sendRoleInfo("enterServer"); }
    void roleUpgrade() override { sendRoleInfo("levelUp"); }
    void getOrder(int id) override;
    void pay(int id, const std::string& orderId, const std::string& ext) override;
    void onTokenVerify(const std::any& param) override;
    void onLogout(const std::string& param) override;
    host::Secret getAuthInfo() override;

    void sendRoleInfo(const std::string& type);

    host::Secret token;
};
