#include "features/items/equipment/SeeEquipmentMessage.h"

#include <optional>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/wire/ByteArray.h"
#include "features/items/equipment/PlayerRoleEquipVO.h"
#include "features/items/equipment/SeeEquipmentProxy.h"

namespace Message {

namespace {

std::vector<EquipmentAttributeVO> Attributes(ByteArray& in) {
    std::vector<EquipmentAttributeVO> list;
    const std::int16_t count = in.ReadShort();
    for (std::int16_t i = 0; i < count; ++i) {
        EquipmentAttributeVO entry;
        entry.attrKey = in.ReadByte();
        entry.attrValue = in.ReadVarint32();
        list.push_back(entry);
    }
    return list;
}

std::vector<EquipmentAttributeVO> Recasts(ByteArray& in) {
    std::vector<EquipmentAttributeVO> list;
    const std::int16_t count = in.ReadShort();
    for (std::int16_t i = 0; i < count; ++i) {
        EquipmentAttributeVO entry;
        entry.attrKey = in.ReadVarint32();
        entry.attrValue = in.ReadVarint32();
        in.ReadByte();
        list.push_back(entry);
    }
    return list;
}

// The worn-equipment detail form; none when its index is 0.
std::optional<ItemVO> DetailForm(ByteArray& in) {
    ItemVO item;
    item.index = in.ReadVarint32();
    if (item.index == 0) return std::nullopt;
    item.enhance = in.ReadVarint32();
    item.equipmentAttrList = Attributes(in);
    Attributes(in);
    in.ReadVarint32();
    in.ReadVarint32();
    item.equipmentRecastAttrList = Recasts(in);
    Recasts(in);
    item.equipmentInscriptionAttrList = Attributes(in);
    in.ReadVarint32();
    item.speId = in.ReadVarint32();
    in.ReadVarint32();
    for (int gem = 0; gem < 3; ++gem) in.ReadVarint32();
    return item;
}

}  // namespace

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
        if (!row) continue;
        summary.EquipPo.push_back(row);
        summary.roleEquipList[row->subType] = row;
    }
    return summary;
}

void SeeEquipmentMessage::LoadPlayerEquipInfo(ByteArray& msg) {
    const PlayerRoleEquipVO summary = ToSummary(PlayerEquipInfoRecord::Read(msg));
    if (SeeEquipmentProxy* proxy = SeeEquipmentProxy::Current()) proxy->GetPlayerEquipInfo(summary);
}

void SeeEquipmentMessage::LoadAppointEquipInfo(ByteArray& msg) {
    const std::optional<ItemVO> record = DetailForm(msg);
    if (SeeEquipmentProxy* proxy = SeeEquipmentProxy::Current())
        proxy->GetAppointEquipInfo(record ? &*record : nullptr);
}

}  // namespace Message
