#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One question of a questionnaire group, asked in ascending titleId. type 1 single choice, 2
// multiple choice (options in `answer`, joined by "|"), 3 free text. The group's title,
// introduction and reward are read from its first question.
struct QuestionNairePo : TableRecord<QuestionNairePo> {
    static constexpr StaticDataMapping Mapping{"QuestionNaire"};

#define QUESTION_NAIRE_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, groupId)         \
    COLUMN(std::int32_t, titleId)         \
    COLUMN(std::int32_t, type)            \
    COLUMN(std::string, content)          \
    COLUMN(std::string, answer)           \
    COLUMN(std::string, award)            \
    COLUMN(std::string, startTime)        \
    COLUMN(std::string, endTime)          \
    COLUMN(std::string, title)            \
    COLUMN(std::string, description)
    TABLE_COLUMNS(QUESTION_NAIRE_PO_COLUMNS)
#undef QUESTION_NAIRE_PO_COLUMNS
};
