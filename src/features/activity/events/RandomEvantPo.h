#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One random event: its question, the two answers' captions, outcome texts and rewards ("id|count"
// entries joined by ','; empty for none). The monster and probability are the server's.
struct RandomEvantPo : TableRecord<RandomEvantPo> {
    static constexpr StaticDataMapping Mapping{"RandomEvant"};

#define RANDOM_EVANT_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, MonsterID)     \
    COLUMN(std::int32_t, probability)   \
    COLUMN(std::string, question)       \
    COLUMN(std::string, answer1)        \
    COLUMN(std::string, answer2)        \
    COLUMN(std::string, notify1)        \
    COLUMN(std::string, notify2)        \
    COLUMN(std::string, taskAward1)     \
    COLUMN(std::string, taskAward2)
    TABLE_COLUMNS(RANDOM_EVANT_PO_COLUMNS)
#undef RANDOM_EVANT_PO_COLUMNS
};
