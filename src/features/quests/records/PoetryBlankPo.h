#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A row of the poetry game: a verse row holds one line of verse; a puzzle row lists the verse
// rows of a poem in reading order and those left blank.
struct PoetryBlankPo : TableRecord<PoetryBlankPo> {
    static constexpr StaticDataMapping Mapping{"PoetryBlank"};

#define POETRY_BLANK_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, poetry)         \
    COLUMN(std::string, blankVerse)     \
    COLUMN(std::string, sortVerse)      \
    COLUMN(std::int32_t, poetryType)
    TABLE_COLUMNS(POETRY_BLANK_PO_COLUMNS)
#undef POETRY_BLANK_PO_COLUMNS
};
