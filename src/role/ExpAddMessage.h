#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 17508: the server's open day.
struct OpenDayRecord {
#define OPEN_DAY_FIELDS(FIELD) FIELD(std::int32_t, days, wire::Varint)
    WIRE_FIELDS(OpenDayRecord, OPEN_DAY_FIELDS)
#undef OPEN_DAY_FIELDS
};

// 19525: the server's open day, its level and the experience rate of that level.
struct ServerLevelRecord {
#define SERVER_LEVEL_FIELDS(FIELD)         \
    FIELD(std::int16_t, days, wire::Int16) \
    FIELD(std::int16_t, lv, wire::Int16)   \
    FIELD(std::uint8_t, addRate, wire::Byte)
    WIRE_FIELDS(ServerLevelRecord, SERVER_LEVEL_FIELDS)
#undef SERVER_LEVEL_FIELDS
};

// 19526: how much of an experience gain came from the server level and from double experience.
struct ExpAddTipRecord {
#define EXP_ADD_TIP_FIELDS(FIELD)                       \
    FIELD(std::int32_t, total, wire::Varint)            \
    FIELD(std::int32_t, serverLvAddValue, wire::Varint) \
    FIELD(std::int32_t, doubleAddValue, wire::Varint)
    WIRE_FIELDS(ExpAddTipRecord, EXP_ADD_TIP_FIELDS)
#undef EXP_ADD_TIP_FIELDS
};

// Decoders of the server's age and level, which drive the server-level experience buff.
class ExpAddMessage {
public:
    // The server's open day; 0 until the first 17508 or 19525, kept across logouts.
    static inline std::int32_t ServerDays = 0;

    static void RegisterDecoders(CommandManager& table);

    // 17508.
    static void ResponseOpenDay(ByteArray& msg);
    // 19525: Read, then OnAddReduceServerLv.
    static void ReceiveAddReduceServerLv(ByteArray& msg);
    static void OnAddReduceServerLv(const ServerLevelRecord& record);
    // 19526: Read, then OnAddReduceTip.
    static void ReceiveAddReduceTip(ByteArray& msg);
    static void OnAddReduceTip(const ExpAddTipRecord& record);

    static void ResetForTests() { ServerDays = 0; }
};

}  // namespace Message
