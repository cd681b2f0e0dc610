#pragma once

#include <cstdint>
#include <vector>

class ByteArray;
class CommandManager;

namespace Message {

// One balance on the wire: varint currency id, varint value, int64 total ever gained.
struct ResourcePointRecord {
    std::int32_t id = 0;
    std::int32_t value = 0;
    std::int64_t total = 0;

    static ResourcePointRecord Read(ByteArray& msg);
};

// 20001: int16 count, then count balances.
struct AllResourcePointRecord {
    std::vector<ResourcePointRecord> points;

    static AllResourcePointRecord Read(ByteArray& msg);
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
