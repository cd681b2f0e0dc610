#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One red-packet item: what a welfare envelope paid by it gives. AwardItem is an item id, a
// vertical bar and the count each taker receives.
struct RedPacketPo : TableRecord<RedPacketPo> {
    static constexpr StaticDataMapping Mapping{"RedPacket"};

#define RED_PACKET_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, RequireItem) \
    COLUMN(std::string, AwardName)    \
    COLUMN(std::string, AwardItem)    \
    COLUMN(std::int32_t, AwardNum)    \
    COLUMN(std::int32_t, AwardIcon)   \
    COLUMN(std::int32_t, TimeLimit)
    TABLE_COLUMNS(RED_PACKET_PO_COLUMNS)
#undef RED_PACKET_PO_COLUMNS

    // The first row of the item, in table order; none when the table has no such row.
    static const RedPacketPo* ByRequireItem(std::int32_t itemId);
};
