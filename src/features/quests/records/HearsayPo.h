#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A rumour: its title, the NPC it points to, its text, the two menu buttons its NPC offers and the
// lines that NPC speaks.
struct HearsayPo : TableRecord<HearsayPo> {
    static constexpr StaticDataMapping Mapping{"Hearsay"};

    // The badge sprite in "rumorTalk_ui": "e" for disposition 2, "s" for any other.
    std::string BadgeSprite() const { return disposition == 2 ? "e" : "s"; }

#define HEARSAY_PO_COLUMNS(COLUMN)    \
    COLUMN(std::string, name)         \
    COLUMN(std::int32_t, level)       \
    COLUMN(std::int32_t, disposition) \
    COLUMN(std::int32_t, probability) \
    COLUMN(std::string, bright)       \
    COLUMN(std::string, dark)         \
    COLUMN(std::string, neutral)      \
    COLUMN(std::int32_t, cwNpcId)     \
    COLUMN(std::string, cwContent)    \
    COLUMN(std::string, headPic)      \
    COLUMN(std::int32_t, choice1)     \
    COLUMN(std::string, choiceText1)  \
    COLUMN(std::int32_t, choice2)     \
    COLUMN(std::string, choiceText2)  \
    COLUMN(std::int32_t, dialogueContent)
    TABLE_COLUMNS(HEARSAY_PO_COLUMNS)
#undef HEARSAY_PO_COLUMNS
};
