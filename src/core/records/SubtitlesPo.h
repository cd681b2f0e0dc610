/*
 * Describes one row of the subtitle table, with its texts and its skip and lagtime numbers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A chapter subtitle of the growth guide.
struct SubtitlesPo : TableRecord<SubtitlesPo> {
    static constexpr StaticDataMapping Mapping{"Subtitles"};

// showLv is text although its neighbours skip and lagtime are integers, so convert it before any
// numeric comparison.
#define SUBTITLES_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, title)       \
    COLUMN(std::string, subTitle)    \
    COLUMN(std::string, Effect)      \
    COLUMN(std::string, showLv)      \
    COLUMN(std::int32_t, skip)       \
    COLUMN(std::int32_t, lagtime)
    TABLE_COLUMNS(SUBTITLES_PO_COLUMNS)
#undef SUBTITLES_PO_COLUMNS
};
