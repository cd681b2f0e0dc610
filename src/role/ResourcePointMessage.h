#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One balance on the wire: varint currency id, varint value, int64 total ever gained.
struct ResourcePointRecord {
#define RESOURCE_POINT_FIELDS(FIELD)         \
    FIELD(std::int32_t, id, wire::Varint)    \
    FIELD(std::int32_t, value, wire::Varint) \
    FIELD(std::int64_t, total, wire::Int64)
    WIRE_FIELDS(ResourcePointRecord, RESOURCE_POINT_FIELDS)
#undef RESOURCE_POINT_FIELDS
};

// 20001: int16 count, then count balances.
struct AllResourcePointRecord {
#define ALL_RESOURCE_POINT_FIELDS(FIELD) \
    FIELD(std::vector<ResourcePointRecord>, points, wire::Int16List<ResourcePointRecord>)
    WIRE_FIELDS(AllResourcePointRecord, ALL_RESOURCE_POINT_FIELDS)
#undef ALL_RESOURCE_POINT_FIELDS
};

// Decoders of the currency messages; each reads its whole message before the balances change.
class ResourcePointMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 20001: every balance stored in order, then RESOURCEPOINT_ALL_UPDATA; no gain is told.
    static void AllResourcePoint(ByteArray& msg);
    // 29000: the gain against the balance still held, then the balance stored.
    static void ResourceAttribute(ByteArray& msg);
};

}  // namespace Message
