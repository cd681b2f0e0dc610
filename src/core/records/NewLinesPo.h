/*
 * Declares the row type for dialogue lines, whose columns are kept in one macro list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A dialogue line of an event, shown in textOrder order.
struct NewLinesPo : TableRecord<NewLinesPo> {
    static constexpr StaticDataMapping Mapping{"NewLines"};

#define NEW_LINES_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, eventId)    \
    COLUMN(std::int32_t, linesType)  \
    COLUMN(std::string, npcIcon)     \
    COLUMN(std::string, npcName)     \
    COLUMN(std::int32_t, textOrder)  \
    COLUMN(std::string, lines)       \
    COLUMN(std::string, voice)       \
    COLUMN(std::string, position)    \
    COLUMN(std::string, rotation)    \
    COLUMN(std::string, scale)       \
    COLUMN(std::int32_t, duringSec)
    // Besides the members, this declares Fields and XmlParse, which NewLinesPo.cpp defines; the
    // struct body has no other declaration of them.
    TABLE_COLUMNS(NEW_LINES_PO_COLUMNS)
#undef NEW_LINES_PO_COLUMNS
};
