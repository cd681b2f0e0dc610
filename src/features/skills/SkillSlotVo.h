#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

// One skill slot of the player as the server reports it: slot 1 holds the base attack, 2 to 5 the
// four skill buttons, 6 the sixth button. Level 0 is a slot the server did not report.
struct SkillSlotVo {
#define SKILL_SLOT_VO_FIELDS(FIELD)       \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, lv, wire::Varint) \
    FIELD(std::int32_t, skillId, wire::Varint)
    WIRE_FIELDS(SkillSlotVo, SKILL_SLOT_VO_FIELDS)
#undef SKILL_SLOT_VO_FIELDS
};
