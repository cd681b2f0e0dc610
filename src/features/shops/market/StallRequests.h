#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "core/records/ItemVO.h"

// What the market windows fill for the market's requests, and the requests' own records.

// 8021: booths selling any of the items, with goods in the notice state (-1 all, 0 under notice,
// 1 notice over), in price order (0 low to high), one page of `stallCountPerPage`.
struct SendFilterBoothVO {
#define SEND_FILTER_BOOTH_FIELDS(FIELD)                                          \
    FIELD(std::vector<std::int32_t>, searchIdList, wire::Int16List<wire::Int32>) \
    FIELD(std::int32_t, status, wire::Int16, -1)                                 \
    FIELD(std::int32_t, sort, wire::Int16)                                       \
    FIELD(std::int32_t, page, wire::Int16, 1)                                    \
    FIELD(std::int32_t, stallCountPerPage, wire::Int16, 6)
    WIRE_FIELDS(SendFilterBoothVO, SEND_FILTER_BOOTH_FIELDS)
#undef SEND_FILTER_BOOTH_FIELDS

    // The ids the window meant to send; the wire's count is that of the ids sent.
    std::int32_t searchCount = 0;
};

// 8038: booths selling items of a kind, career, quality and level range.
struct SendFilterBoothByConditionVO {
#define SEND_FILTER_CONDITION_FIELDS(FIELD)          \
    FIELD(std::int32_t, auctionType, wire::Int16)    \
    FIELD(std::int32_t, auctionSubType, wire::Int16) \
    FIELD(std::int32_t, career, wire::Int16)         \
    FIELD(std::int32_t, quality, wire::Int16)        \
    FIELD(std::int32_t, minLv, wire::Int16)          \
    FIELD(std::int32_t, maxLv, wire::Int16)          \
    FIELD(std::int32_t, status, wire::Int16, -1)     \
    FIELD(std::int32_t, sort, wire::Int16)           \
    FIELD(std::int32_t, page, wire::Int16, 1)        \
    FIELD(std::int32_t, stallCountPerPage, wire::Int16, 6)
    WIRE_FIELDS(SendFilterBoothByConditionVO, SEND_FILTER_CONDITION_FIELDS)
#undef SEND_FILTER_CONDITION_FIELDS
};

// 8032: follow (operation 1) or unfollow (0) a booth.
struct SendConcernOrCancelVO {
#define SEND_CONCERN_FIELDS(FIELD)           \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::int32_t, operation, wire::Byte)
    WIRE_FIELDS(SendConcernOrCancelVO, SEND_CONCERN_FIELDS)
#undef SEND_CONCERN_FIELDS
};

// 8023: puts pieces of a bag item on a shelf slot at a price.
struct SendShelvesVO {
#define SEND_SHELVES_FIELDS(FIELD)                \
    FIELD(std::int32_t, idx, wire::Int16)         \
    FIELD(std::int32_t, itemIdx, wire::Int16)     \
    FIELD(std::int32_t, itemId, wire::Int32)      \
    FIELD(std::int32_t, quantity, wire::Int16)    \
    FIELD(std::int32_t, priceItemId, wire::Int32) \
    FIELD(std::int32_t, price, wire::Int32)
    WIRE_FIELDS(SendShelvesVO, SEND_SHELVES_FIELDS)
#undef SEND_SHELVES_FIELDS
};

// What opens the put-on-sale panel: a bag item to put on sale (`shelvesType` 0: its bag count,
// the next shelf slot, its bag cell) or goods on the shelf (1: their slot, pieces, price).
struct PropShelvesOrOffVO {
    std::int32_t itemId = 0;
    std::int32_t idex = 0;
    std::int32_t num = 0;
    std::int32_t price = 0;
    std::int32_t itemIdx = 0;
    std::int32_t priceItemId = 0;
    std::int32_t shelvesType = 0;
    ItemVOPtr itemVo;
};

namespace Message {

// 8020: the booths of these owners.
struct StallsPreRequestRecord {
#define STALLS_PRE_REQUEST_FIELDS(FIELD) \
    FIELD(std::vector<std::int64_t>, roleIds, wire::Int16List<wire::Int64>)
    WIRE_FIELDS(StallsPreRequestRecord, STALLS_PRE_REQUEST_FIELDS)
#undef STALLS_PRE_REQUEST_FIELDS
};

// 8022: the listings and recommended prices of an item.
struct StallItemRequestRecord {
#define STALL_ITEM_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, itemId, wire::Int32)
    WIRE_FIELDS(StallItemRequestRecord, STALL_ITEM_REQUEST_FIELDS)
#undef STALL_ITEM_REQUEST_FIELDS
};

// 8024: takes the goods of a shelf slot off.
struct StallSlotRequestRecord {
#define STALL_SLOT_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, idx, wire::Int16)
    WIRE_FIELDS(StallSlotRequestRecord, STALL_SLOT_REQUEST_FIELDS)
#undef STALL_SLOT_REQUEST_FIELDS
};

// 8028: the booth's new name.
struct StallRenameRequestRecord {
#define STALL_RENAME_REQUEST_FIELDS(FIELD) FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(StallRenameRequestRecord, STALL_RENAME_REQUEST_FIELDS)
#undef STALL_RENAME_REQUEST_FIELDS
};

// 8034: opens (1) or closes (0) the own booth.
struct StallStatusRequestRecord {
#define STALL_STATUS_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, status, wire::Byte)
    WIRE_FIELDS(StallStatusRequestRecord, STALL_STATUS_REQUEST_FIELDS)
#undef STALL_STATUS_REQUEST_FIELDS
};

}  // namespace Message
