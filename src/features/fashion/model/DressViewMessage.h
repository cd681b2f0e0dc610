#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One appearance of the dress list.
struct DressEntryRecord {
#define DRESS_ENTRY_FIELDS(FIELD)                     \
    FIELD(std::int32_t, dressId, wire::Varint)        \
    FIELD(std::int32_t, dressState, wire::Varint)     \
    FIELD(std::int32_t, dressLockState, wire::Varint) \
    FIELD(std::int32_t, deadLine, wire::Varint)
    WIRE_FIELDS(DressEntryRecord, DRESS_ENTRY_FIELDS)
#undef DRESS_ENTRY_FIELDS
};

// 12001: every owned or listed appearance, then the treasure-point level and points.
struct DressListRecord {
#define DRESS_LIST_FIELDS(FIELD)                                                   \
    FIELD(std::vector<DressEntryRecord>, list, wire::VarintList<DressEntryRecord>) \
    FIELD(std::int32_t, level, wire::Varint)                                       \
    FIELD(std::int32_t, pointNum, wire::Varint)
    WIRE_FIELDS(DressListRecord, DRESS_LIST_FIELDS)
#undef DRESS_LIST_FIELDS
};

// 12002: the treasure-point level and points.
struct TreasurePointRecord {
#define TREASURE_POINT_FIELDS(FIELD)         \
    FIELD(std::int32_t, level, wire::Varint) \
    FIELD(std::int32_t, pointNum, wire::Varint)
    WIRE_FIELDS(TreasurePointRecord, TREASURE_POINT_FIELDS)
#undef TREASURE_POINT_FIELDS
};

// 12003: the appearance put on and the one taken off (-1 none).
struct DressOnRecord {
#define DRESS_ON_FIELDS(FIELD)               \
    FIELD(std::int32_t, idOn, wire::Varint)  \
    FIELD(std::int32_t, idOff, wire::Varint) \
    FIELD(std::int32_t, dropped1, wire::Varint)
    WIRE_FIELDS(DressOnRecord, DRESS_ON_FIELDS)
#undef DRESS_ON_FIELDS
};

// 12004: the appearance taken off and the one put on instead (each -1 none).
struct DressOffRecord {
#define DRESS_OFF_FIELDS(FIELD)              \
    FIELD(std::int32_t, idOff, wire::Varint) \
    FIELD(std::int32_t, idOn, wire::Varint)  \
    FIELD(std::int32_t, dropped1, wire::Varint)
    WIRE_FIELDS(DressOffRecord, DRESS_OFF_FIELDS)
#undef DRESS_OFF_FIELDS
};

// 12005: a role's current look, the model resources first, then the dress ids.
struct CurrentDressRecord {
#define CURRENT_DRESS_FIELDS(FIELD)                  \
    FIELD(std::int64_t, roleId, wire::Int64)         \
    FIELD(std::int32_t, bodyId, wire::Varint)        \
    FIELD(std::int32_t, horseId, wire::Varint)       \
    FIELD(std::int32_t, wingId, wire::Varint)        \
    FIELD(std::int32_t, weaponId, wire::Varint)      \
    FIELD(std::int32_t, dressBodyId, wire::Varint)   \
    FIELD(std::int32_t, dressHorseId, wire::Varint)  \
    FIELD(std::int32_t, dressWingId, wire::Varint)   \
    FIELD(std::int32_t, dressWeaponId, wire::Varint) \
    FIELD(std::int32_t, dressFaceId, wire::Varint)
    WIRE_FIELDS(CurrentDressRecord, CURRENT_DRESS_FIELDS)
#undef CURRENT_DRESS_FIELDS
};

// 12006: one appearance's new unlock period and its end.
struct DressUnlockRecord {
#define DRESS_UNLOCK_FIELDS(FIELD)                    \
    FIELD(std::int32_t, dressId, wire::Varint)        \
    FIELD(std::int32_t, dressLockState, wire::Varint) \
    FIELD(std::int32_t, deadLine, wire::Varint)
    WIRE_FIELDS(DressUnlockRecord, DRESS_UNLOCK_FIELDS)
#undef DRESS_UNLOCK_FIELDS
};

// 12007: the role whose character goes back to idle.
struct BackToIdleRecord {
#define BACK_TO_IDLE_FIELDS(FIELD) FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(BackToIdleRecord, BACK_TO_IDLE_FIELDS)
#undef BACK_TO_IDLE_FIELDS
};

// 12008: the appearance an item unlocked.
struct DressUnlockSuccessRecord {
#define DRESS_UNLOCK_SUCCESS_FIELDS(FIELD) FIELD(std::int32_t, dressId, wire::Varint)
    WIRE_FIELDS(DressUnlockSuccessRecord, DRESS_UNLOCK_SUCCESS_FIELDS)
#undef DRESS_UNLOCK_SUCCESS_FIELDS
};

// The requests 10012 (wear) and 10013 (take off).
struct DressIdRecord {
#define DRESS_ID_FIELDS(FIELD) FIELD(std::int32_t, dressId, wire::Int32)
    WIRE_FIELDS(DressIdRecord, DRESS_ID_FIELDS)
#undef DRESS_ID_FIELDS
};

// The requests 10011 (unlock) and 10015 (renew): the appearance and the period (1 to 3).
struct DressPeriodRecord {
#define DRESS_PERIOD_FIELDS(FIELD)            \
    FIELD(std::int32_t, dressId, wire::Int32) \
    FIELD(std::int32_t, period, wire::Int32)
    WIRE_FIELDS(DressPeriodRecord, DRESS_PERIOD_FIELDS)
#undef DRESS_PERIOD_FIELDS
};

// The server's fashion messages 12001 to 12008, each read into its record and handed to the
// fashion model.
class DressViewMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void getAllDress(ByteArray& msg);
    static void updateTreasurePoint(ByteArray& msg);
    static void dressOn(ByteArray& msg);
    static void dressOff(ByteArray& msg);
    static void CurrentDressInfo(ByteArray& msg);
    static void unlockOne(ByteArray& msg);
    static void BackToIdle(ByteArray& msg);
    static void UnlockDressSuccess(ByteArray& msg);
};

}  // namespace Message
