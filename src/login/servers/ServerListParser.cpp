/*
 * Turns the text of a server-list answer into ServerInfoVO records, letting the caller tell an
 * unusable answer (no value) from a usable one without servers (an empty list).
 */
#include "login/servers/ServerListParser.h"

#include <nlohmann/json.hpp>

#include "account/JsonFields.h"
#include "login/servers/ServerStateType.h"

namespace {

ServerInfoVO parseServerInfo(const nlohmann::json& server) {
    using JsonFields::Integer;
    using JsonFields::Text;
    ServerInfoVO vo;
    vo.nGroupId = Integer<std::int32_t>(server, "groupId");
    vo.strGroupName = Text(server, "groupName");
    vo.nServerID = Integer<std::int32_t>(server, "serverId");
    vo.strServerName = Text(server, "serverName");
    // The state is translated here, so nStatus holds the client's numbering: a serverState of 2, a
    // stopped server, is stored as 1, MAINTAIN.
    vo.nStatus = ServerStateType::getClientType(Integer<std::int32_t>(server, "serverState"));
    vo.strURL = Text(server, "serverIp");
    vo.nServerPort = Integer<std::int32_t>(server, "serverPort");
    vo.authAddServerIp = Text(server, "authAddServerIp");
    return vo;
}

}  // namespace

std::optional<std::vector<ServerInfoVO>> ServerListParser::Parse(std::string_view body) {
    // The false argument turns parse exceptions off; a syntax error then yields a discarded value,
    // which the next line turns into none.
    const nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    std::vector<ServerInfoVO> servers;
    if (const nlohmann::json* list = JsonFields::Array(root, "ServerList")) {
        servers.reserve(list->size());
        for (const nlohmann::json& server : *list)
            if (server.is_object()) servers.push_back(parseServerInfo(server));
    }
    return servers;
}
