#pragma once

#include <string>

#include "login/channels/StoreChannelRows.h"

// 360's store, its row's adapter but for the role reports. Every role event goes to 360 as one
// report of seventeen fields joined by vertical bars, so a field that holds a bar would shift every
// field behind it: such a report is not sent.
class Android360SDK : public StoreChannelSDK<StoreChannelRows::Android360SDK> {
public:
    void logout() override;
    void createRole() override { sendRoleInfo("createRole"); }
    void enterGame() override { sendRoleInfo("enterServer"); }
    void roleUpgrade() override { sendRoleInfo("levelUp"); }

    void sendRoleInfo(const std::string& type);
};
