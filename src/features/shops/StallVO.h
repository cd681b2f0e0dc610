#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "core/records/ItemVO.h"

class ByteArray;

namespace wire {

// The item record a good or a listing may carry: an int32 flag, and when it is above 0 the item
// model's item record. The item model sits above the shops and reads it through the shops' seam;
// without it the message cannot be read past the record and is refused. The client never writes
// an item record: a good with one is refused when written.
struct StallItemRecord {
    using Value = ItemVOPtr;
    static constexpr std::size_t kMinBytes = 4;
    static Value Read(ByteArray& in);
    static void Write(ByteArray& out, const Value& value);
};

}  // namespace wire

// A good on a player's booth: its place on the booth, the item and count, what it costs and in
// which currency, when its public notice ends, and the item record itself when the server sends it.
struct StallPropVO {
#define STALL_PROP_FIELDS(FIELD)                   \
    FIELD(std::int32_t, idx, wire::Varint)         \
    FIELD(std::int32_t, itemId, wire::Varint)      \
    FIELD(std::int32_t, quantity, wire::Varint)    \
    FIELD(std::int32_t, priceItemId, wire::Varint) \
    FIELD(std::int32_t, price, wire::Varint)       \
    FIELD(std::int32_t, tradeSec, wire::Varint)    \
    FIELD(ItemVOPtr, itemVo, wire::StallItemRecord)
    WIRE_FIELDS(StallPropVO, STALL_PROP_FIELDS)
#undef STALL_PROP_FIELDS
};

// A player's booth of the market and its goods. Read it as the kind wire::StallBooth, which also
// sets `size`; `isSelf` is no booth field on the wire (the 8020 answer says it after the booth).
struct StallVO {
#define STALL_FIELDS(FIELD)                     \
    FIELD(std::int64_t, roleId, wire::Int64)    \
    FIELD(std::string, name, wire::Text)        \
    FIELD(std::int32_t, status, wire::Varint)   \
    FIELD(std::int64_t, closeSec, wire::Int32)  \
    FIELD(std::int32_t, capacity, wire::Varint) \
    FIELD(std::vector<StallPropVO>, stallPropList, wire::Int16List<StallPropVO>)
    WIRE_FIELDS(StallVO, STALL_FIELDS)
#undef STALL_FIELDS

    // The goods the wire announced (a negative count reads as none).
    std::int32_t size = 0;
    bool isSelf = false;
};

namespace wire {

// A booth in a message: its fields in place, then its goods count kept as `size`.
struct StallBooth {
    static constexpr std::size_t kMinBytes = MinBytes<StallVO>();
    static void ReadInto(ByteArray& in, StallVO& into) {
        ReadFields(in, into);
        into.size = static_cast<std::int32_t>(into.stallPropList.size());
    }
    static void WriteFrom(ByteArray& out, const StallVO& from) { WriteRecord(out, from); }
};

}  // namespace wire

// Whether some booth offers an item, and that booth when one does.
struct StallCanBuyVo {
    std::int32_t itemId = 0;
    bool have = false;
    std::optional<StallVO> stallVo;
};
