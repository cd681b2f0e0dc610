#pragma once

#include <cstdint>
#include <string>

// One game server of the fetched list: where its socket and its channel-authentication service
// are, its name, group and state. Fields without a source in the list stay at their defaults.
struct ServerInfoVO {
    std::int32_t nGroupId = 0;
    std::string strGroupName;
    std::int32_t nServerOrder = 0;
    std::int32_t nServerID = 0;
    std::int32_t nOnlineNum = 0;
    std::string listMapOnline;
    std::string strServerName;
    std::int64_t strStartTime = 0;
    // A client state of ServerStateType.
    std::int32_t nStatus = 0;
    std::string strURL;
    std::int32_t nServerPort = 0;
    std::string strMaintainTxt;
    std::int64_t strMaintainStartTime = 0;
    std::int64_t strMaintainTerminalTime = 0;
    std::string versions;
    std::int32_t chargeUrl = 0;
    std::string authAddServerIp;

    bool operator==(const ServerInfoVO&) const = default;
};
