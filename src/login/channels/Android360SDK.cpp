#include "login/channels/Android360SDK.h"

#include <array>

#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GuildPowerPo.h"
#include "core/records/NewClanType.h"
#include "login/channels/ChannelServices.h"
#include "role/RoleBaseInfoVO.h"

using namespace ChannelServices;

void Android360SDK::logout() {
    StoreChannelSDK::logout();
    sendRoleInfo("exitServer");
}

void Android360SDK::sendRoleInfo(const std::string& type) {
    RoleBaseInfoVO fallback;
    const RoleBaseInfoVO* found = Role();
    const RoleBaseInfoVO& role = found ? *found : fallback;
    const SelectedServer server = StoredServer();
    std::string positionId = "0";
    std::string positionName = "无";
    try {
        if (const GuildPowerPo* power =
                StaticDataManager::Instance().GetStaticData<GuildPowerPo>(role.position)) {
            positionId = std::to_string(power->id);
            positionName = power->name;
        }
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("the guild position table cannot be read: ") + error.what(),
                       DebugUtil::ERROR);
    }
    const std::array<std::string, 17> fields{
        type,
        std::to_string(role.roleid),
        role.name(),
        std::to_string(role.level),
        std::to_string(server.id),
        server.name,
        std::to_string(role.clan),
        NewClanType::GetClanName(role.clan).value_or(std::string()),
        role.gender == 1 ? "男" : "女",
        std::to_string(role.power),
        "1",
        std::to_string(role.guildId),
        role.guild,
        positionId,
        positionName,
        std::to_string(ResourcePoint(100004)),
        std::to_string(ResourcePoint(100003)),
    };
    std::string report;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].find('|') != std::string::npos) {
            DebugUtil::log("Android360SDK: field " + std::to_string(i) + " of the " + type +
                               " report holds a vertical bar; the report is not sent",
                           DebugUtil::ERROR);
            return;
        }
        if (i != 0) report += '|';
        report += fields[i];
    }
    CallAndroid("doSdkGetUserInfoByCP", {report});
}
