#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 7060: the slot, the hole and the gem to put in.
struct GemInsertRequest {
#define GEM_INSERT_FIELDS(FIELD)              \
    FIELD(std::int32_t, slot, wire::Byte)     \
    FIELD(std::int32_t, hole, wire::Byte)     \
    FIELD(std::int32_t, itemId, wire::Int32)
    WIRE_FIELDS(GemInsertRequest, GEM_INSERT_FIELDS)
#undef GEM_INSERT_FIELDS
};

// 7061 and 7064: the slot and the hole.
struct GemHoleRequest {
#define GEM_HOLE_FIELDS(FIELD)            \
    FIELD(std::int32_t, slot, wire::Byte) \
    FIELD(std::int32_t, hole, wire::Byte)
    WIRE_FIELDS(GemHoleRequest, GEM_HOLE_FIELDS)
#undef GEM_HOLE_FIELDS
};

// 7062: the synthesis recipe row.
struct GemComposeRequest {
#define GEM_COMPOSE_FIELDS(FIELD) FIELD(std::int32_t, recipe, wire::Int32)
    WIRE_FIELDS(GemComposeRequest, GEM_COMPOSE_FIELDS)
#undef GEM_COMPOSE_FIELDS
};

// A gem and its count in 7063.
struct GemCountEntry {
#define GEM_COUNT_FIELDS(FIELD)             \
    FIELD(std::int32_t, id, wire::Int32)    \
    FIELD(std::int32_t, count, wire::Int16)
    WIRE_FIELDS(GemCountEntry, GEM_COUNT_FIELDS)
#undef GEM_COUNT_FIELDS
};

// 7063: the bag gems used, the gems bought, the gem to make and the socketed gem it raises.
struct GemQuickComposeRequest {
#define GEM_QUICK_COMPOSE_FIELDS(FIELD)                                  \
    FIELD(std::vector<GemCountEntry>, used, wire::Int16List<GemCountEntry>)   \
    FIELD(std::vector<GemCountEntry>, bought, wire::Int16List<GemCountEntry>) \
    FIELD(std::int32_t, targetItemID, wire::Int32)                         \
    FIELD(std::int32_t, equipSlotIdx, wire::Byte)                          \
    FIELD(std::int32_t, gemIdx, wire::Byte)
    WIRE_FIELDS(GemQuickComposeRequest, GEM_QUICK_COMPOSE_FIELDS)
#undef GEM_QUICK_COMPOSE_FIELDS
};

// The one byte every gem reply carries: the outcome, 0 for a failure.
struct GemResultRecord {
#define GEM_RESULT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Byte)
    WIRE_FIELDS(GemResultRecord, GEM_RESULT_FIELDS)
#undef GEM_RESULT_FIELDS
};

// The five gem replies. The holes themselves arrive in the slot message; these only refresh the
// listeners and the growth guide's count.
class GemMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void SetGem(ByteArray& msg);
    static void RemoveGem(ByteArray& msg);
    // A failed compose is told "合成失败！" and raises nothing.
    static void ComposeGem(ByteArray& msg);
    static void QuickComposeGem(ByteArray& msg);
    // Refreshes the listeners whatever the result; a success is also told "Gem_UnlockHole".
    static void GemIdxUnlock(ByteArray& msg);
};

}  // namespace Message
