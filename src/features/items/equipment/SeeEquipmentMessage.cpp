/*
 * Decodes two server answers and hands the results to SeeEquipmentProxy. The summary is read into
 * a wire record first and then joined with item table rows in ToSummary; the single piece is read
 * by ItemProxy. Without a current proxy the decoded answer is dropped.
 */
#include "features/items/equipment/SeeEquipmentMessage.h"

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/wire/ByteArray.h"
#include "features/items/equipment/SeeEquipmentProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/model/PlayerRoleEquipVO.h"

namespace Message {

void SeeEquipmentMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ROLE_QUERY), &SeeEquipmentMessage::LoadPlayerEquipInfo);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_QUERY_EQUIP), &SeeEquipmentMessage::LoadAppointEquipInfo);
}

PlayerRoleEquipVO SeeEquipmentMessage::ToSummary(const PlayerEquipInfoRecord& record) {
    PlayerRoleEquipVO summary;
    summary.playerId = record.playerId;
    summary.playerName = record.playerName;
    summary.gender = record.gender;
    summary.clan = record.clan;
    summary.level = record.level;
    summary.fashionId = record.fashionId;
    summary.power = record.power;
    summary.modelAvatar = record.modelAvatar;
    summary.weaponAvatar = record.weaponAvatar;
    summary.dressId = record.dressId;
    for (std::int32_t id : record.wornIds) {
        if (id == 0) continue;
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
        // An id the local table lacks is left out, so both containers hold only non-null rows.
        if (!row) continue;
        summary.EquipPo.push_back(row);
        // The key is the row's sub type, not the position in wornIds. Two ids of sub type 6 give
        // two entries in EquipPo but one here, the second.
        summary.roleEquipList[row->subType] = row;
    }
    return summary;
}

void SeeEquipmentMessage::LoadPlayerEquipInfo(ByteArray& msg) {
    const PlayerRoleEquipVO summary = ToSummary(PlayerEquipInfoRecord::Read(msg));
    if (SeeEquipmentProxy* proxy = SeeEquipmentProxy::Current()) proxy->GetPlayerEquipInfo(summary);
}

void SeeEquipmentMessage::LoadAppointEquipInfo(ByteArray& msg) {
    const ItemVOPtr record = ItemProxy::buildEquipedData(msg);
    if (SeeEquipmentProxy* proxy = SeeEquipmentProxy::Current()) proxy->GetAppointEquipInfo(record);
}

}  // namespace Message
