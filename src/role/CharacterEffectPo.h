#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// One temperament buff (a talent), unlocked when the role's trait values meet `needCharacter`.
// `description` holds the unlock condition and the effect text joined by "|", with "(" and ")"
// standing for "<" and ">" of rich-text tags; `effect` is kept and read by nobody.
struct CharacterEffectPo : TableRecord<CharacterEffectPo> {
    static constexpr StaticDataMapping Mapping{"CharacterEffect"};

#define CHARACTER_EFFECT_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)               \
    COLUMN(std::string, pictureMerge)       \
    COLUMN(std::string, icon)               \
    COLUMN(std::string, description)        \
    COLUMN(std::string, needCharacter)      \
    COLUMN(std::string, effect)
    TABLE_COLUMNS(CHARACTER_EFFECT_PO_COLUMNS)
#undef CHARACTER_EFFECT_PO_COLUMNS

    // One requirement: a trait id and the value it asks for. A positive value is met at or above
    // it, a negative one at or below it, 0 never.
    struct Need {
        std::int32_t traitId = 0;
        std::int32_t value = 0;
    };
    // `needCharacter` read as its items, in order; empty for an empty text. An item without both
    // numbers is malformed data (std::invalid_argument, std::out_of_range).
    std::vector<Need> NeedCharacterItems() const;
};
