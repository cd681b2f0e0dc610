#pragma once

#include <string>

#include "core/data/TableRecord.h"

// A quiz question with its right answer and three wrong ones.
struct QuestionBankPo : TableRecord<QuestionBankPo> {
    static constexpr StaticDataMapping Mapping{"QuestionBank"};

#define QUESTION_BANK_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, question)        \
    COLUMN(std::string, answer)          \
    COLUMN(std::string, wrongAnswer1)    \
    COLUMN(std::string, wrongAnswer2)    \
    COLUMN(std::string, wrongAnswer3)
    TABLE_COLUMNS(QUESTION_BANK_PO_COLUMNS)
#undef QUESTION_BANK_PO_COLUMNS
};
