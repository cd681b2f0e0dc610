#pragma once

#include <cstdint>
#include <vector>

#include "features/skills/SkillSlotVo.h"

class ByteArray;
class CommandManager;

namespace Message {

// 4002: one slot changed.
struct SkillSlotRecord {
    SkillSlotVo slot;

    static SkillSlotRecord Read(ByteArray& msg);
};

// 4003: every slot the server lists.
struct SkillSlotListRecord {
    std::vector<SkillSlotVo> slots;

    static SkillSlotListRecord Read(ByteArray& msg);
};

// Decoders of the skill slots; the genre, life-skill and practice messages come with the skill
// screens.
class SkillMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void skillPositionAttr(ByteArray& msg);
    static void OnSkillPositionAttr(const SkillSlotRecord& record);
    static void skillPointInfo(ByteArray& msg);
    // Slots 1 to 6 that the list lacks stand empty; the list is kept ascending by id.
    static void OnSkillPointInfo(const SkillSlotListRecord& record);
};

}  // namespace Message
