#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A question of the quizzes (the quests', the guild's, the bonfire's): its kind, its text, the right
// answer, three wrong ones, and whether the guild and the world quizzes ask it.
struct QuestionBankPo : TableRecord<QuestionBankPo> {
    static constexpr StaticDataMapping Mapping{"QuestionBank"};

#define QUESTION_BANK_PO_COLUMNS(COLUMN)  \
    COLUMN(std::int32_t, type)            \
    COLUMN(std::string, question)         \
    COLUMN(std::string, answer)           \
    COLUMN(std::string, wrongAnswer1)     \
    COLUMN(std::string, wrongAnswer2)     \
    COLUMN(std::string, wrongAnswer3)     \
    COLUMN(std::int32_t, isGuildQuestion) \
    COLUMN(std::int32_t, isWorldQuestion)
    TABLE_COLUMNS(QUESTION_BANK_PO_COLUMNS)
#undef QUESTION_BANK_PO_COLUMNS
};
