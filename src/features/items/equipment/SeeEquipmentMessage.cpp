#include "features/items/equipment/SeeEquipmentMessage.h"

#include <map>
#include <memory>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/wire/ByteArray.h"
#include "features/items/equipment/SeeEquipmentProxy.h"
#include "features/items/model/PlayerRoleEquipVO.h"

namespace Message {

namespace {

// An attribute list into its list and, first value of a key kept, its map.
void Attributes(ByteArray& in, std::vector<EquipmentAttributeVO>& list,
                std::map<std::int32_t, std::int32_t>& map) {
    const std::int16_t count = in.ReadShort();
    for (std::int16_t i = 0; i < count; ++i) {
        EquipmentAttributeVO entry;
        entry.attrKey = in.ReadByte();
        entry.attrValue = in.ReadVarint32();
        list.push_back(entry);
        map.emplace(entry.attrKey, entry.attrValue);
    }
}

// A recast list: each line keeps its recast-attribute row in attrKey; the map is by position.
void Recasts(ByteArray& in, std::vector<EquipmentAttributeVO>& list,
             std::map<std::int32_t, EquipmentAttributeVO>& map) {
    const std::int16_t count = in.ReadShort();
    for (std::int16_t i = 0; i < count; ++i) {
        EquipmentAttributeVO entry;
        entry.attrKey = in.ReadVarint32();
        entry.attrValue = in.ReadVarint32();
        entry.mul = in.ReadByte();
        map[static_cast<std::int32_t>(list.size())] = entry;
        list.push_back(entry);
    }
}

// The worn-equipment detail form; none when its index is 0. It carries no item id.
ItemVOPtr DetailForm(ByteArray& in) {
    auto item = std::make_shared<ItemVO>();
    item->index = in.ReadVarint32();
    if (item->index == 0) return nullptr;
    item->enhance = in.ReadVarint32();
    Attributes(in, item->equipmentAttrList, item->equipmentAttrMap);
    Attributes(in, item->equipmentClearAttrList, item->equipmentClearAttrMap);
    item->clearCount = in.ReadVarint32();
    item->recastCount = in.ReadVarint32();
    Recasts(in, item->equipmentRecastAttrList, item->equipmentRecastAttrMap);
    Recasts(in, item->equipmentRecastTempAttrList, item->equipmentRecastTempAttrMap);
    Attributes(in, item->equipmentInscriptionAttrList, item->equipmentInscriptionAttrMap);
    item->inscriptionItemId = in.ReadVarint32();
    item->speId = in.ReadVarint32();
    item->equipSlotLv = in.ReadVarint32();
    GemVO gems;
    gems.Gem1Id = in.ReadVarint32();
    gems.Gem2Id = in.ReadVarint32();
    gems.Gem3Id = in.ReadVarint32();
    item->equipmentGems = gems;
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
    const ItemVOPtr record = DetailForm(msg);
    if (SeeEquipmentProxy* proxy = SeeEquipmentProxy::Current()) proxy->GetAppointEquipInfo(record);
}

}  // namespace Message
