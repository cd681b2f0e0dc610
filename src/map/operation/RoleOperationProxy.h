#pragma once

#include <cstdint>
#include <string>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

struct FriendVO;

// Asks the server about another player and hands the answer to the operation menu, with the type
// string of the place that asked.
class RoleOperationProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "RoleOperationProxy";

    RoleOperationProxy();
    static RoleOperationProxy* Current();

    std::string m_type;

    void SendToGetPlayerInfo(std::int64_t playerId, const std::string& type);
    void ReceivePlayerInfo(const FriendVO& record);
    void ReceiveDeleteInfo(std::int64_t id);

    void Reset() override { m_type.clear(); }
};
