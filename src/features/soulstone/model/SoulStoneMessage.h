#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 7100: the levels of cells 1 to 16, a byte each, then the melting luck.
using SoulStoneCellRow = wire::Repeated<16, wire::Byte>;
struct SoulStoneCellLevels {
#define SOUL_STONE_CELL_LEVEL_FIELDS(FIELD)                    \
    FIELD(std::vector<std::int32_t>, levels, SoulStoneCellRow) \
    FIELD(std::int32_t, luck, wire::Varint)
    WIRE_FIELDS(SoulStoneCellLevels, SOUL_STONE_CELL_LEVEL_FIELDS)
#undef SOUL_STONE_CELL_LEVEL_FIELDS
};

// A suit in 7101: its stage and its affixes' points, "affix|points" per affix at ",".
struct SoulStoneSuitRecord {
#define SOUL_STONE_SUIT_RECORD_FIELDS(FIELD)  \
    FIELD(std::int32_t, suitId, wire::Varint) \
    FIELD(std::int32_t, stage, wire::Varint)  \
    FIELD(std::string, points, wire::Text)
    WIRE_FIELDS(SoulStoneSuitRecord, SOUL_STONE_SUIT_RECORD_FIELDS)
#undef SOUL_STONE_SUIT_RECORD_FIELDS
};

struct SoulStoneSuitInfoRecord {
#define SOUL_STONE_SUIT_INFO_FIELDS(FIELD) \
    FIELD(std::vector<SoulStoneSuitRecord>, suits, wire::Int16List<SoulStoneSuitRecord>)
    WIRE_FIELDS(SoulStoneSuitInfoRecord, SOUL_STONE_SUIT_INFO_FIELDS)
#undef SOUL_STONE_SUIT_INFO_FIELDS
};

// The one number most soul-stone answers carry: a cell, an item index, a bag index or a suit.
struct SoulStoneNumberRecord {
#define SOUL_STONE_NUMBER_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(SoulStoneNumberRecord, SOUL_STONE_NUMBER_FIELDS)
#undef SOUL_STONE_NUMBER_FIELDS
};

// 7106: the outcome (1 success), the stone's item index and the luck after it.
struct SoulStoneRecastRecord {
#define SOUL_STONE_RECAST_FIELDS(FIELD)          \
    FIELD(std::int32_t, result, wire::Varint)    \
    FIELD(std::int32_t, itemIndex, wire::Varint) \
    FIELD(std::int32_t, luck, wire::Varint)
    WIRE_FIELDS(SoulStoneRecastRecord, SOUL_STONE_RECAST_FIELDS)
#undef SOUL_STONE_RECAST_FIELDS
};

// Requests of one, two or three int32 fields, in the order the request names them.
struct SoulStoneOneRequest {
#define SOUL_STONE_ONE_FIELDS(FIELD) FIELD(std::int32_t, first, wire::Int32)
    WIRE_FIELDS(SoulStoneOneRequest, SOUL_STONE_ONE_FIELDS)
#undef SOUL_STONE_ONE_FIELDS
};

struct SoulStoneTwoRequest {
#define SOUL_STONE_TWO_FIELDS(FIELD)        \
    FIELD(std::int32_t, first, wire::Int32) \
    FIELD(std::int32_t, second, wire::Int32)
    WIRE_FIELDS(SoulStoneTwoRequest, SOUL_STONE_TWO_FIELDS)
#undef SOUL_STONE_TWO_FIELDS
};

struct SoulStoneThreeRequest {
#define SOUL_STONE_THREE_FIELDS(FIELD)       \
    FIELD(std::int32_t, first, wire::Int32)  \
    FIELD(std::int32_t, second, wire::Int32) \
    FIELD(std::int32_t, third, wire::Int32)
    WIRE_FIELDS(SoulStoneThreeRequest, SOUL_STONE_THREE_FIELDS)
#undef SOUL_STONE_THREE_FIELDS
};

// 7108: the bag indexes of the stones, then the melting stones to spend.
struct SoulStoneDecomposeRequest {
#define SOUL_STONE_DECOMPOSE_FIELDS(FIELD)                                  \
    FIELD(std::vector<std::int32_t>, indexes, wire::Int32List<wire::Int32>) \
    FIELD(std::int32_t, meltingStones, wire::Int32)
    WIRE_FIELDS(SoulStoneDecomposeRequest, SOUL_STONE_DECOMPOSE_FIELDS)
#undef SOUL_STONE_DECOMPOSE_FIELDS
};

// The soul-stone answers. The stones themselves come in the item messages; these store the cell
// levels, the luck and the suits' stages, and tell the screens which stone or suit to redraw.
class SoulStoneMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void SoulStoneCellList(ByteArray& msg);
    // A suit the model does not know, or points for fewer affixes than the suit has, makes the
    // message malformed from that suit on; the suits before it stay applied.
    static void SoulStoneSuitInfo(ByteArray& msg);
    static void SoulStoneUpgradeSuc(ByteArray& msg);
    static void SoulStoneSetUp(ByteArray& msg);
    static void SoulStoneRemove(ByteArray& msg);
    static void SoulStoneHoleUnLock(ByteArray& msg);
    // A failure is told "熔炼失败!"; the luck is stored and told either way.
    static void SoulStoneRecast(ByteArray& msg);
    static void SoulStoneBuild(ByteArray& msg);
    static void SoulStoneDecompose(ByteArray& msg);
    static void SoulStoneClear(ByteArray& msg);
    static void SoulStoneSaveClear(ByteArray& msg);
    static void SoulStoneMove(ByteArray& msg);
    static void SoulStoneSuitUpGradee(ByteArray& msg);
};

}  // namespace Message
