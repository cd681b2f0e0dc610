/*
 * Decodes the server's item messages, updates ItemProxy and tells other features through
 * notifications. RegisterDecoders ties the opcodes to the static handlers, which read the fields
 * and then look up the current proxy. An item record has a fixed head, and the type in its item
 * table row decides which tail follows, so an id without a row stops the reading. Fields are known
 * by position alone: a read added, dropped or moved shifts everything after it.
 */
#include "features/items/model/ItemMessage.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/CommonEnum.h"
#include "core/records/NewItemPo.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireChecks.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/model/ItemSeams.h"
#include "host/log/Log.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterFms.h"
#include "world/scene/SceneController.h"

namespace Message {

namespace {

using N = NotificationConstant;

// Null for an id the table lacks; both callers test for it.
const NewItemPo* Row(std::int32_t itemId) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

// A list's count; a negative one reads as empty, a count beyond the bytes left ends the message.
std::int32_t Count(ByteArray& in) { return std::max<std::int32_t>(in.ReadShort(), 0); }

// Attribute entries: byte key, varint value. A repeated key keeps every line in the list; the
// map keeps its first value.
void ReadAttributes(ByteArray& in, std::vector<EquipmentAttributeVO>& list,
                    std::map<std::int32_t, std::int32_t>* map) {
    const std::int32_t count = Count(in);
    // The 2 is the least an entry can take in bytes: the key byte and a varint of one byte.
    list.reserve(in.ReservableEntries(count, 2));
    for (std::int32_t i = 0; i < count; ++i) {
        EquipmentAttributeVO entry;
        entry.attrKey = in.ReadByte();
        entry.attrValue = in.ReadVarint32();
        list.push_back(entry);
        if (map) map->emplace(entry.attrKey, entry.attrValue);
    }
}

// Recast entries: varint row id, varint value, byte grade; the map key is the position.
void ReadRecast(ByteArray& in, std::vector<EquipmentAttributeVO>& list,
                std::map<std::int32_t, EquipmentAttributeVO>& map) {
    const std::int32_t count = Count(in);
    // At least 3 bytes an entry: two varints of one byte or more and the grade byte.
    list.reserve(in.ReservableEntries(count, 3));
    for (std::int32_t i = 0; i < count; ++i) {
        EquipmentAttributeVO entry;
        entry.attrKey = in.ReadVarint32();
        entry.attrValue = in.ReadVarint32();
        entry.mul = in.ReadByte();
        list.push_back(entry);
        // With the position as key, two entries of the same row id both stay in the map.
        map.emplace(i, entry);
    }
}

// Reads what follows the head of an equipment record. The sequence from enhance to speId is also
// read by ReadEquipedData, so a change to that shared layout has to be made in both places.
void ReadEquipmentTail(ByteArray& in, ItemVO& item, bool withRefine) {
    item.enhance = in.ReadVarint32();
    ReadAttributes(in, item.equipmentAttrList, &item.equipmentAttrMap);
    ReadAttributes(in, item.equipmentClearAttrList, &item.equipmentClearAttrMap);
    item.clearCount = in.ReadVarint32();
    item.recastCount = in.ReadVarint32();
    ReadRecast(in, item.equipmentRecastAttrList, item.equipmentRecastAttrMap);
    ReadRecast(in, item.equipmentRecastTempAttrList, item.equipmentRecastTempAttrMap);
    ReadAttributes(in, item.equipmentInscriptionAttrList, &item.equipmentInscriptionAttrMap);
    item.inscriptionItemId = in.ReadVarint32();
    item.speId = in.ReadVarint32();
    // Read only when the form carries it; otherwise the read would swallow the first bytes of
    // whatever follows the record. Without it refineLv keeps its default.
    if (withRefine) item.refineLv = in.ReadVarint32();
}

// Reads what follows the head of a soul stone in the full form. These attribute lists have no map
// beside them, hence the null maps, and the last field is a text that is cut into ids.
void ReadSoulStoneTail(ByteArray& in, ItemVO& item) {
    item.IsColorStone = in.ReadVarint32();
    ReadAttributes(in, item.soulStoneAttrList, nullptr);
    ReadAttributes(in, item.soulStoneHAttrList, nullptr);
    ReadAttributes(in, item.soulStoneClearAttrList, nullptr);
    ReadAttributes(in, item.soulStoneClearHAttrList, nullptr);
    const std::int32_t affixes = Count(in);
    // An affix is a single varint, so it takes at least 1 byte.
    item.soulStoneSuitAffixList.reserve(in.ReservableEntries(affixes, 1));
    for (std::int32_t i = 0; i < affixes; ++i) item.soulStoneSuitAffixList.push_back(in.ReadVarint32());
    item.soulStoneAttrIdList = ItemMessage::ParseSoulStoneAttrIds(in.ReadString());
}

// A piece that does not parse adds nothing, so the ids after it move up one place; text serves
// only the log line.
void AddNumber(std::string_view piece, const std::string& text, std::vector<std::int32_t>& ids) {
    const std::optional<std::int32_t> value = StringUtil::TryParseInt(piece);
    if (!value) {
        host::Log::Warning("soul stone property '" + std::string(piece) + "' of '" + text +
                           "' is no number, skipped");
        return;
    }
    ids.push_back(*value);
}

ItemProxy* Items() { return ItemProxy::Current(); }

}  // namespace

// Carries the id so that GetItemList can name it in the log. As a WireFormatError it is also
// caught by handlers of that base type.
UnknownItemError::UnknownItemError(std::int32_t id)
    : WireFormatError("item " + std::to_string(id) + " is not in the item table"), itemId(id) {}

// For "11|12,13,14" the first piece "11|12" gives 11 and 12, the second gives 13, and 14 is
// ignored, so the result is {11, 12, 13}. An empty text gives an empty list without a warning.
std::vector<std::int32_t> ItemMessage::ParseSoulStoneAttrIds(const std::string& text) {
    std::vector<std::int32_t> ids;
    if (text.empty()) return ids;
    const std::string_view all(text);
    const std::size_t comma = all.find(',');
    const std::string_view first = all.substr(0, comma);
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = first.find('|', start);
        // Without a further bar the length is npos, which takes the rest of the piece; the test
        // below then ends the loop.
        AddNumber(first.substr(start, bar == std::string_view::npos ? bar : bar - start), text, ids);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (comma != std::string_view::npos) {
        const std::string_view rest = all.substr(comma + 1);
        AddNumber(rest.substr(0, rest.find(',')), text, ids);
    }
    return ids;
}

// Reads the six head fields, then the tail that the item's type calls for; a type other than
// equipment or soul stone ends with the head. The type, tab and subtype come from the table row
// and not from the wire, and ItemProxy later sorts and filters by them.
ItemVOPtr ItemMessage::ReadItem(ByteArray& in, Form form) {
    auto item = std::make_shared<ItemVO>();
    item->index = in.ReadVarint32();
    item->itemId = in.ReadVarint32();
    item->num = in.ReadVarint32();
    item->bind = in.ReadByte();
    item->locked = in.ReadByte();
    item->sellDttm = in.ReadVarint32();
    const NewItemPo* row = Row(item->itemId);
    // Thrown after the head is consumed, so the reader is left standing at the start of a tail of
    // unknown length.
    if (!row) throw UnknownItemError(item->itemId);
    item->type = row->type;
    item->packTab = row->packTab;
    item->subType = row->subType;
    if (row->type == static_cast<std::int32_t>(CommonEnum::ItemType::Equipment)) {
        ReadEquipmentTail(in, *item, form == Form::Full);
    } else if (row->type == static_cast<std::int32_t>(CommonEnum::ItemType::SoulStone) &&
               form == Form::Full) {
        ReadSoulStoneTail(in, *item);
    }
    return item;
}

ItemVOPtr ItemMessage::analysisItemVo(ByteArray& byteArray) { return ReadItem(byteArray, Form::Full); }

// This form carries no item id, so itemId, type and subType keep their defaults and a caller that
// needs them has to fill them in. For index 0 just that one varint is consumed.
ItemVOPtr ItemMessage::ReadEquipedData(ByteArray& in) {
    const std::int32_t index = in.ReadVarint32();
    if (index == 0) return nullptr;
    auto item = std::make_shared<ItemVO>();
    item->index = index;
    item->enhance = in.ReadVarint32();
    ReadAttributes(in, item->equipmentAttrList, &item->equipmentAttrMap);
    ReadAttributes(in, item->equipmentClearAttrList, &item->equipmentClearAttrMap);
    item->clearCount = in.ReadVarint32();
    item->recastCount = in.ReadVarint32();
    ReadRecast(in, item->equipmentRecastAttrList, item->equipmentRecastAttrMap);
    ReadRecast(in, item->equipmentRecastTempAttrList, item->equipmentRecastTempAttrMap);
    ReadAttributes(in, item->equipmentInscriptionAttrList, &item->equipmentInscriptionAttrMap);
    item->inscriptionItemId = in.ReadVarint32();
    item->speId = in.ReadVarint32();
    // From here the form differs from the equipment tail: the slot level and three gem ids stand
    // where the full form has the refine level.
    item->equipSlotLv = in.ReadVarint32();
    GemVO gems;
    gems.Gem1Id = in.ReadVarint32();
    gems.Gem2Id = in.ReadVarint32();
    gems.Gem3Id = in.ReadVarint32();
    item->equipmentGems = gems;
    return item;
}

// Looks the item id up in the model, so it has to run while the cell is still held; afterwards the
// record would carry the index alone.
std::vector<ItemVOPtr> ItemMessage::DeleteItem(std::int32_t index) {
    auto deleted = std::make_shared<ItemVO>();
    deleted->index = index;
    if (ItemProxy* items = Items())
        if (ItemVOPtr held = items->GetItemByIndex(index)) deleted->itemId = held->itemId;
    return {deleted};
}

void ItemMessage::GetItemList(ByteArray& msg) {
    ItemProxy* items = Items();
    const std::int32_t count = Count(msg);
    std::vector<ItemVOPtr> batch;
    // The six head fields take at least one byte each, so 6 is the smallest size of a record.
    batch.reserve(msg.ReservableEntries(count, 6));
    for (std::int32_t i = 0; i < count; ++i) {
        // Only an unknown item is handled here. Another exception leaves the method before
        // UpateItem, and then no record of the list is stored.
        try {
            ItemVOPtr item = analysisItemVo(msg);
            // May replace attribute lists with values from a table, so it runs before the record
            // enters the model. Its result is not needed: on false the record stays as read.
            if (items) items->getCJBItemVo(item.get());
            batch.push_back(std::move(item));
        } catch (const UnknownItemError& unknown) {
            // Nothing after this record can be read; the records before it are whole and kept.
            host::Log::Error("7000 CMD_ITEM_LIST: item id " + std::to_string(unknown.itemId) +
                             " is not in the item table; the rest of the list is dropped");
            break;
        }
    }
    // The model is updated before the notification, so listeners that ask ItemProxy find the new
    // records. The notification goes out for an empty batch too.
    if (items) items->UpateItem(batch);
    NotifyFacade(N::GET_ITEM_ZAD, batch);
}

void ItemMessage::DeleteItem(ByteArray& msg) {
    const ItemDelRecord record = ItemDelRecord::Read(msg);
    ItemProxy* items = Items();
    // A delete for a cell the model does not hold is dropped without a notification.
    if (!items || !items->GetItemByIndex(record.index)) return;
    // Built before the model lets go of the cell, as the lookup inside needs the held record.
    std::vector<ItemVOPtr> body = DeleteItem(record.index);
    items->DeleteItem(record.index);
    NotifyFacade(N::GET_ITEM_ZAD, body);
}

namespace {

// A bag's or warehouse's cells and the purchases made: the grids count cells past them and the
// prices index by them, so that no bag holds more than this.
constexpr std::int32_t kMostCells = 10000;

// Both unlock handlers read through here, so the two numbers pass the check against 0 and
// kMostCells before either reaches the model.
ItemCellsRecord CheckedCells(ByteArray& msg) {
    const ItemCellsRecord record = ItemCellsRecord::Read(msg);
    CheckedWireValue(record.cells, 0, kMostCells, "a bag's cells");
    CheckedWireValue(record.purchases, 0, kMostCells, "a bag's cell purchases");
    return record;
}

}  // namespace

void ItemMessage::UnlockBag(ByteArray& msg) {
    const ItemCellsRecord record = CheckedCells(msg);
    ItemProxy* items = Items();
    if (!items) return;
    if (record.cells != items->bagNum) {
        // While bagNum is 0 the new count is taken silently: going from 0 to 50 shows nothing,
        // going from 50 to 55 shows the tip.
        if (items->bagNum != 0) PopTips::ShowPopTips(LocalizationText::GetText("解锁背包成功！"));
        items->bagNum = record.cells;
    }
    // The purchases are stored and the update is sent even when the number of cells stays the
    // same.
    items->openCount = record.purchases;
    NotifyFacade(N::PARCEL_ITEM_CELL_UPDATE);
}

void ItemMessage::WareHouseUnlockCell(ByteArray& msg) {
    const ItemCellsRecord record = CheckedCells(msg);
    ItemProxy* items = Items();
    if (!items) return;
    if (record.cells != items->storeBagNum) {
        // As for the bag, a count that replaces 0 brings no tip.
        if (items->storeBagNum != 0) PopTips::ShowPopTips("解锁仓库成功！");
        items->storeBagNum = record.cells;
    }
    items->wareHouseOpenCount = record.purchases;
    NotifyFacade(N::WAREHOUSE_ITEM_CELL_UPDATE);
}

void ItemMessage::UserItemResponse(ByteArray& msg) {
    const bool success = msg.ReadByte() == 1;
    const std::int32_t itemId = msg.ReadVarint32();
    // The proxy hears of refused uses as well, and before the row is looked up, so its answer does
    // not depend on the item table.
    if (ItemProxy* items = Items()) items->UseritemResponse(success, itemId);
    const NewItemPo* row = Row(itemId);
    if (!row) return;
    if (success && row->useType == 18)
        PopTips::ShowPopTips(
            LocalizationText::GetText("获得" + std::to_string(row->useValue) + "神兵岛点数"));
    // The value is not used, but it has to be read to reach the count behind it.
    msg.ReadLong();
    const std::int32_t count = msg.ReadVarint32();
    if (!success) return;  // a refused use spent nothing, so analytics hear nothing either
    const auto gift = static_cast<CommonEnum::PropSubType>(row->subType);
    if (gift == CommonEnum::PropSubType::RenqiGifts || gift == CommonEnum::PropSubType::Gift2)
        PopTips::ShowPopTips("赠送" + std::to_string(count) + "个" + row->name + " 成功！");
    NotifyFacade(N::USE_ITEM_SUCCESS, itemId);
    ItemSeams::Instance().costItem(row->name, count);
}

void ItemMessage::GetItem(ByteArray& msg) {
    if (!SceneController::instance()) return;
    const ItemGetRecord record = ItemGetRecord::Read(msg);
    ItemProxy* items = Items();
    const ItemVOPtr held = items ? items->GetItemByIndex(record.index) : nullptr;
    // A held record also proves that items is not null, which the calls below rely on.
    if (!held) return;
    // This announces the gain; it does not change the num of the held record.
    items->GetItem(record.index, record.count);
    NotifyFacade(N::GET_ITEM_ZAD, std::vector<ItemVOPtr>{held});
}

void ItemMessage::ItemAuto(ByteArray& msg) {
    const ItemAutoRecord record = ItemAutoRecord::Read(msg);
    if (ItemProxy* items = Items()) items->ItemAuto(record.type, record.toggle);
}

void ItemMessage::CMD_ITEM_EFFECT_QINGYIJIU(ByteArray& msg) {
    const BotAreaRecord record = BotAreaRecord::Read(msg);
    // Told before the checks below, so it also hears of the player's own role and of roles with no
    // character in the scene.
    ItemSeams::Instance().botAreaPresence(record.state, record.turnsUsed, record.pointsUsed, record.roleId,
                                          record.leftRoleId);
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (role && role->roleBaseInfo().roleid == record.roleId)
        return;  // the player's own time is the tavern's
    const SceneController* scene = SceneController::instance();
    Character* character = scene ? scene->getCharacterByRoleId(record.roleId) : nullptr;
    if (!character || !character->fms) return;
    // State 1 starts the animation; any other state puts the character back to idle.
    if (record.state == 1)
        character->fms->changeStatus(CharacterStatusType::PLAY_ANIMATION, false, {5});
    else
        character->fms->changeStatus(CharacterStatusType::IDLE, false);
}

void ItemMessage::ComposeItem(ByteArray& msg) {
    const ComposeResultRecord record = ComposeResultRecord::Read(msg);
    ItemProxy* items = Items();
    if (!items) return;
    // Stored for failures too, while the view update is sent only for result 1.
    items->comSuccess = record.result;
    if (record.result == 1) NotifyFacade(N::COMPOSE_VIEW_UPDATE);
}

void ItemMessage::CMD_ITEM_REFRESH(ByteArray& msg) {
    const ItemRefreshRecord record = ItemRefreshRecord::Read(msg);
    ItemProxy* items = Items();
    if (!items) return;
    items->IsRefresh = record.value == 1;
    // While the switch is off, ItemProxy changes the bag without sending this update. Sending it
    // when the switch goes on lets the views catch up.
    if (items->IsRefresh) NotifyFacade(N::UPDATE_PARCEL_ITEM);
}

void ItemMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ITEM_LIST), &ItemMessage::GetItemList);
    // DeleteItem has two overloads; the cast picks the one that takes the message, as the bare
    // address would be ambiguous.
    table.Register(Opcode(ProtocolOut::CMD_ITEM_DEL),
                   static_cast<void (*)(ByteArray&)>(&ItemMessage::DeleteItem));
    table.Register(Opcode(ProtocolOut::CMD_BAG_UNLOCK), &ItemMessage::UnlockBag);
    table.Register(Opcode(ProtocolOut::CMD_ITEM_USE), &ItemMessage::UserItemResponse);
    table.Register(Opcode(ProtocolOut::CMD_ITEM_GET), &ItemMessage::GetItem);
    table.Register(Opcode(ProtocolOut::CMD_ITEM_AUTO), &ItemMessage::ItemAuto);
    table.Register(Opcode(ProtocolOut::CMD_ITEM_STORE_OPEN), &ItemMessage::WareHouseUnlockCell);
    table.Register(Opcode(ProtocolOut::CMD_ITEM_EFFECT_QINGYIJIU), &ItemMessage::CMD_ITEM_EFFECT_QINGYIJIU);
    table.Register(Opcode(ProtocolOut::CMD_ITEM_COMPOSE), &ItemMessage::ComposeItem);
    table.Register(Opcode(ProtocolOut::CMD_ITEM_REFRESH), &ItemMessage::CMD_ITEM_REFRESH);
}

}  // namespace Message
