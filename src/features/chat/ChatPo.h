#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One channel of the chat table, keyed by the channel number: its display name, the cool-down
// in seconds after a send, and the lowest role level that may send on it.
struct ChatPo : TableRecord<ChatPo> {
    static constexpr StaticDataMapping Mapping{"Chat"};

#define CHAT_PO_COLUMNS(COLUMN)    \
    COLUMN(std::string, chatName)  \
    COLUMN(std::int32_t, interval) \
    COLUMN(std::int32_t, lv)
    TABLE_COLUMNS(CHAT_PO_COLUMNS)
#undef CHAT_PO_COLUMNS
};
