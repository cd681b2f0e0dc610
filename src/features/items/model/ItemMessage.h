#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"
#include "core/records/ItemVO.h"
#include "core/wire/WireErrors.h"

class ByteArray;
class CommandManager;

namespace Message {

// 7003 and 7015: the cells the player has and the purchases made so far.
struct ItemCellsRecord {
#define ITEM_CELLS_FIELDS(FIELD)             \
    FIELD(std::int32_t, cells, wire::Varint) \
    FIELD(std::int32_t, purchases, wire::Varint)
    WIRE_FIELDS(ItemCellsRecord, ITEM_CELLS_FIELDS)
#undef ITEM_CELLS_FIELDS
};

// 7005: a gain in a cell the item list already brought: the cell's index and the count gained.
struct ItemGetRecord {
#define ITEM_GET_FIELDS(FIELD)               \
    FIELD(std::int32_t, index, wire::Varint) \
    FIELD(std::int32_t, count, wire::Varint)
    WIRE_FIELDS(ItemGetRecord, ITEM_GET_FIELDS)
#undef ITEM_GET_FIELDS
};

// 7001: the cell emptied.
struct ItemDelRecord {
#define ITEM_DEL_FIELDS(FIELD) FIELD(std::int32_t, index, wire::Varint)
    WIRE_FIELDS(ItemDelRecord, ITEM_DEL_FIELDS)
#undef ITEM_DEL_FIELDS
};

// 7010: a switch of automatic selling or decomposing and its state.
struct ItemAutoRecord {
#define ITEM_AUTO_FIELDS(FIELD)           \
    FIELD(std::int32_t, type, wire::Byte) \
    FIELD(std::int32_t, toggle, wire::Byte)
    WIRE_FIELDS(ItemAutoRecord, ITEM_AUTO_FIELDS)
#undef ITEM_AUTO_FIELDS
};

// 7033: a role's presence in the tavern's drinking area.
struct BotAreaRecord {
#define BOT_AREA_FIELDS(FIELD)                    \
    FIELD(std::int32_t, state, wire::Byte)        \
    FIELD(std::int32_t, turnsUsed, wire::Varint)  \
    FIELD(std::int32_t, pointsUsed, wire::Varint) \
    FIELD(std::int64_t, roleId, wire::Int64)      \
    FIELD(std::int64_t, leftRoleId, wire::Int64)
    WIRE_FIELDS(BotAreaRecord, BOT_AREA_FIELDS)
#undef BOT_AREA_FIELDS
};

// 7065: the compose answer (1 = success).
struct ComposeResultRecord {
#define COMPOSE_RESULT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Int32)
    WIRE_FIELDS(ComposeResultRecord, COMPOSE_RESULT_FIELDS)
#undef COMPOSE_RESULT_FIELDS
};

// 7099: the bag refresh switch (1 = on).
struct ItemRefreshRecord {
#define ITEM_REFRESH_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(ItemRefreshRecord, ITEM_REFRESH_FIELDS)
#undef ITEM_REFRESH_FIELDS
};

// An item record whose item id the item table lacks: its tail cannot be known, so nothing after
// it in the message can be read.
class UnknownItemError : public WireFormatError {
public:
    explicit UnknownItemError(std::int32_t id);
    std::int32_t itemId;
};

// The decoders of the item messages, and the readers of the item record's wire forms that other
// decoders share.
class ItemMessage {
public:
    // The item record's forms: the full one (item lists, the stove, the market), the drop
    // broadcast's (no refine level, no soul-stone tail).
    enum class Form { Full, DropBroadcast };

    static void RegisterDecoders(CommandManager& table);

    // One full-form record; UnknownItemError for an item id without a table row.
    static ItemVOPtr analysisItemVo(ByteArray& byteArray);
    static ItemVOPtr ReadItem(ByteArray& byteArray, Form form);
    // The worn-equipment detail form; nullptr for its index 0.
    static ItemVOPtr ReadEquipedData(ByteArray& byteArray);
    // The body of the delete notification: one record with the held item id and the index.
    static std::vector<ItemVOPtr> DeleteItem(std::int32_t index);

    static void GetItemList(ByteArray& msg);
    static void DeleteItem(ByteArray& msg);
    static void UnlockBag(ByteArray& msg);
    static void UserItemResponse(ByteArray& msg);
    // Dropped unread while no world scene runs; a cell the model does not hold is dropped too.
    static void GetItem(ByteArray& msg);
    static void ItemAuto(ByteArray& msg);
    static void WareHouseUnlockCell(ByteArray& msg);
    static void CMD_ITEM_EFFECT_QINGYIJIU(ByteArray& msg);
    static void ComposeItem(ByteArray& msg);
    static void CMD_ITEM_REFRESH(ByteArray& msg);

    // The soul-stone property text: the first ','-piece cut at '|', then a second piece; a piece
    // that is no number is skipped and logged.
    static std::vector<std::int32_t> ParseSoulStoneAttrIds(const std::string& text);
};

}  // namespace Message
