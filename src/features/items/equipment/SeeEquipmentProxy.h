#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "host/mvc/Proxy.h"

struct PlayerRoleEquipVO;

// Another player's equipment: sends the role query (1100) and the worn-piece query (1101) and
// turns their answers into notifications. It keeps nothing between them.
class SeeEquipmentProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SeeEquipmentProxy";

    SeeEquipmentProxy();

    // The proxy of the current facade; nullptr without one.
    static SeeEquipmentProxy* Current();

    void SendToGetPlayEquipInfo(std::int64_t id);
    void SendToGetEquipDetail(std::int64_t playerId, std::int32_t equipIndex);

    // "SEND_TO_GET_PLAYER_EQUIP_INFO" with the summary.
    void GetPlayerEquipInfo(const PlayerRoleEquipVO& summary);
    // "SEND_TO_GET_EQUIP_DETAIL" with the piece's record, or with no body when the server had none
    // (the player is offline).
    void GetAppointEquipInfo(const ItemVOPtr& record);

    void Reset() override {}
};
