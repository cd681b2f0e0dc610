#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

namespace parkour {

// One race record of 10200.
struct InfoEntry {
#define PARKOUR_INFO_ENTRY_FIELDS(FIELD)        \
    FIELD(std::int32_t, type, wire::Varint)     \
    FIELD(std::int32_t, startSec, wire::Varint) \
    FIELD(std::int32_t, endSec, wire::Varint)   \
    FIELD(std::int32_t, idx, wire::Varint)      \
    FIELD(std::int32_t, status, wire::Varint)   \
    FIELD(std::string, topRoleName, wire::Text) \
    FIELD(std::int32_t, topSec, wire::Varint)
    WIRE_FIELDS(InfoEntry, PARKOUR_INFO_ENTRY_FIELDS)
#undef PARKOUR_INFO_ENTRY_FIELDS
};

// 10200: the player's race records, then the current race.
struct InfoRecord {
#define PARKOUR_INFO_FIELDS(FIELD)                                     \
    FIELD(std::vector<InfoEntry>, records, wire::Int16List<InfoEntry>) \
    FIELD(std::int32_t, type, wire::Varint)                            \
    FIELD(std::int32_t, rank, wire::Varint)                            \
    FIELD(std::string, reward, wire::Text)
    WIRE_FIELDS(InfoRecord, PARKOUR_INFO_FIELDS)
#undef PARKOUR_INFO_FIELDS
};

// 10201 and 10202: the answer to a start or a checkpoint report.
struct ResultRecord {
#define PARKOUR_RESULT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Byte)
    WIRE_FIELDS(ResultRecord, PARKOUR_RESULT_FIELDS)
#undef PARKOUR_RESULT_FIELDS
};

}  // namespace parkour

// The race's messages: its records (10200), the start's answer (10201) and a checkpoint's (10202).
class ParkourMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void ParkourInfo(ByteArray& msg);
    static void ParkourStart(ByteArray& msg);
    // The server's word on a checkpoint comes with the next 10200; the answer itself is read only.
    static void ParkourNext(ByteArray& msg);
};

}  // namespace Message
