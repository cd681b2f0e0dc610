/*
 * Describes the bodies of the companion messages as field lists, which WIRE_FIELDS turns into
 * structs that can be read and written. Each row gives a member's type, its name and its wire
 * codec, and the order of the rows is the order on the wire. Messages of the same shape share one
 * struct, so a row added for one of them changes the others. The same value can use another codec
 * in another message, so a row can't be copied between records unchecked.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The companion messages as they travel. A reply to a player action starts with a result byte that
// its decoder reads first; the records below are what follows a result of 1.
namespace tovan {

using SkillIds = wire::ByteList<wire::Varint>;

// The suffix is pasted onto each name: ApMax gives attackApMax to tenacityApMax, ApCur gives
// attackApCur to tenacityApCur. The rows expand when WIRE_FIELDS uses the enclosing list, so this
// macro must stay defined until the last record that names it. A changed row alters the list,
// reroll, foster and breakthrough messages together.
#define TOVAN_APTITUDES_(FIELD, suffix)                \
    FIELD(std::int32_t, attack##suffix, wire::Varint)  \
    FIELD(std::int32_t, defence##suffix, wire::Varint) \
    FIELD(std::int32_t, fire##suffix, wire::Varint)    \
    FIELD(std::int32_t, life##suffix, wire::Varint)    \
    FIELD(std::int32_t, precise##suffix, wire::Varint) \
    FIELD(std::int32_t, tenacity##suffix, wire::Varint)

// One companion of the list (19102). The dead time travels but the dead list tells death.
struct ListEntry {
// A row moved, dropped or given another codec makes the fields after it read from the wrong bytes.
// Some values are coded differently in the message that updates them: rebirthCount, devourLv and
// breaktrough are Byte here but Varint in 19127, 19130 and 19129, and lv is Int16 here but Varint
// in 19114 to 19116.
#define TOVAN_LIST_ENTRY_FIELDS(FIELD)                      \
    FIELD(std::int64_t, id, wire::Int64)                    \
    FIELD(std::string, name, wire::Text)                    \
    FIELD(std::int32_t, templateId, wire::Varint)           \
    FIELD(std::int32_t, lv, wire::Int16)                    \
    FIELD(std::int32_t, exp, wire::Varint)                  \
    FIELD(std::int32_t, growth, wire::Varint)               \
    FIELD(std::int32_t, point, wire::Varint)                \
    FIELD(std::string, addPointway, wire::Text)             \
    FIELD(std::int32_t, arm, wire::Varint)                  \
    FIELD(std::int32_t, savvy, wire::Varint)                \
    FIELD(std::int32_t, body, wire::Varint)                 \
    FIELD(std::int32_t, breathing, wire::Varint)            \
    FIELD(std::int32_t, bone, wire::Varint)                 \
    TOVAN_APTITUDES_(FIELD, ApMax)                          \
    TOVAN_APTITUDES_(FIELD, ApCur)                          \
    FIELD(std::int32_t, resetTimes, wire::Varint)           \
    FIELD(std::int32_t, isLock, wire::Byte)                 \
    FIELD(std::int32_t, order, wire::Int16)                 \
    FIELD(std::int32_t, isFight, wire::Byte)                \
    FIELD(std::int32_t, deadTime, wire::Byte)               \
    FIELD(std::int32_t, rebirthCount, wire::Byte)           \
    FIELD(std::int32_t, devourLv, wire::Byte)               \
    FIELD(std::int32_t, devourExp, wire::Varint)            \
    FIELD(std::int32_t, breaktrough, wire::Byte)            \
    FIELD(std::vector<std::int32_t>, skillListZ, SkillIds)  \
    FIELD(std::vector<std::int32_t>, skillListB, SkillIds)  \
    FIELD(std::vector<std::int32_t>, sameTagList, SkillIds) \
    FIELD(std::int64_t, power, wire::Int64)
    // Has to stand before the #undef, because the list is expanded here. A member type with a bare
    // comma, such as std::pair, would be split into two macro arguments.
    WIRE_FIELDS(ListEntry, TOVAN_LIST_ENTRY_FIELDS)
#undef TOVAN_LIST_ENTRY_FIELDS
};

// 19102.
struct ListRecord {
// The element codec is the record itself, so ListEntry must be complete above. The other lists in
// these messages use ByteList, which can't be swapped for Int16List.
#define TOVAN_LIST_FIELDS(FIELD) FIELD(std::vector<ListEntry>, list, wire::Int16List<ListEntry>)
    WIRE_FIELDS(ListRecord, TOVAN_LIST_FIELDS)
#undef TOVAN_LIST_FIELDS
};

// 19104 after a success: the server's new values, of which the point stats are not used.
struct ResetPointsRecord {
// The stats keep the order of the list entry, without the addPointway text that stands between
// point and arm there. No companion id travels, so the receiver must know which companion was
// reset.
#define TOVAN_RESET_POINTS_FIELDS(FIELD)         \
    FIELD(std::int32_t, point, wire::Varint)     \
    FIELD(std::int32_t, arm, wire::Varint)       \
    FIELD(std::int32_t, savvy, wire::Varint)     \
    FIELD(std::int32_t, body, wire::Varint)      \
    FIELD(std::int32_t, breathing, wire::Varint) \
    FIELD(std::int32_t, bone, wire::Varint)      \
    FIELD(std::int32_t, resetTimes, wire::Varint)
    WIRE_FIELDS(ResetPointsRecord, TOVAN_RESET_POINTS_FIELDS)
#undef TOVAN_RESET_POINTS_FIELDS
};

// 19106 and 19111 after a success: a reroll, with a skill text the client does not keep.
struct RerollRecord {
#define TOVAN_REROLL_FIELDS(FIELD)                \
    FIELD(std::int64_t, id, wire::Int64)          \
    FIELD(std::int32_t, templateId, wire::Varint) \
    FIELD(std::int32_t, growth, wire::Varint)     \
    TOVAN_APTITUDES_(FIELD, ApMax)                \
    TOVAN_APTITUDES_(FIELD, ApCur)                \
    FIELD(std::string, skills, wire::Text)
    WIRE_FIELDS(RerollRecord, TOVAN_REROLL_FIELDS)
#undef TOVAN_REROLL_FIELDS
};

// 19110 after a success.
struct AptitudeRecord {
#define TOVAN_APTITUDE_FIELDS(FIELD)      \
    FIELD(std::int32_t, type, wire::Byte) \
    FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(AptitudeRecord, TOVAN_APTITUDE_FIELDS)
#undef TOVAN_APTITUDE_FIELDS
};

// 19107 after a success.
struct SkillLearnRecord {
// No companion id here; 19131 carries the same three numbers behind an id, with learnedId in place
// of skillId.
#define TOVAN_SKILL_LEARN_FIELDS(FIELD)           \
    FIELD(std::int32_t, skillId, wire::Varint)    \
    FIELD(std::int32_t, replacedId, wire::Varint) \
    FIELD(std::int32_t, sameTagId, wire::Varint)
    WIRE_FIELDS(SkillLearnRecord, TOVAN_SKILL_LEARN_FIELDS)
#undef TOVAN_SKILL_LEARN_FIELDS
};

// 19112 after a success, and the rename request.
struct NameRecord {
#define TOVAN_NAME_FIELDS(FIELD)         \
    FIELD(std::int64_t, id, wire::Int64) \
    FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(NameRecord, TOVAN_NAME_FIELDS)
#undef TOVAN_NAME_FIELDS
};

// 19113 after a success, 19132: one companion id.
struct IdRecord {
#define TOVAN_ID_FIELDS(FIELD) FIELD(std::int64_t, id, wire::Int64)
    WIRE_FIELDS(IdRecord, TOVAN_ID_FIELDS)
#undef TOVAN_ID_FIELDS
};

// 19114 to 19116 after a success.
struct LevelUpRecord {
// There are no optional rows: exp, lv, point and the five stats travel whether levelUp is true or
// false.
#define TOVAN_LEVEL_UP_FIELDS(FIELD)             \
    FIELD(std::int64_t, id, wire::Int64)         \
    FIELD(bool, levelUp, wire::Bool)             \
    FIELD(std::int32_t, exp, wire::Varint)       \
    FIELD(std::int32_t, lv, wire::Varint)        \
    FIELD(std::int32_t, point, wire::Varint)     \
    FIELD(std::int32_t, arm, wire::Varint)       \
    FIELD(std::int32_t, savvy, wire::Varint)     \
    FIELD(std::int32_t, body, wire::Varint)      \
    FIELD(std::int32_t, breathing, wire::Varint) \
    FIELD(std::int32_t, bone, wire::Varint)
    WIRE_FIELDS(LevelUpRecord, TOVAN_LEVEL_UP_FIELDS)
#undef TOVAN_LEVEL_UP_FIELDS
};

// 19117 after a success, and its request: the companion of each position, 0 for none.
struct LineUpRecord {
// A position is told by its place and not by an index, so an empty one must still be sent:
// companions 7 and 9 in the first and third positions travel as 7, 0, 9. Without the 0, companion
// 9 would be read as the second.
#define TOVAN_LINE_UP_FIELDS(FIELD)          \
    FIELD(std::int64_t, first, wire::Int64)  \
    FIELD(std::int64_t, second, wire::Int64) \
    FIELD(std::int64_t, third, wire::Int64)
    WIRE_FIELDS(LineUpRecord, TOVAN_LINE_UP_FIELDS)
#undef TOVAN_LINE_UP_FIELDS
};

// 19118 and 19119 after a success: a companion and its new lock or battle state.
struct StateRecord {
#define TOVAN_STATE_FIELDS(FIELD)        \
    FIELD(std::int64_t, id, wire::Int64) \
    FIELD(std::int32_t, state, wire::Byte)
    WIRE_FIELDS(StateRecord, TOVAN_STATE_FIELDS)
#undef TOVAN_STATE_FIELDS
};

// 19121: the companion in battle (id 0 for none); its life and dead time are not kept.
struct FightInfoRecord {
// The values that are not kept must still be listed, because the skill lists and allLevel come
// after them. The two life figures use Int32 and not the Varint of their neighbours.
#define TOVAN_FIGHT_INFO_FIELDS(FIELD)                      \
    FIELD(std::int32_t, sceneHeroId, wire::Varint)          \
    FIELD(std::int64_t, id, wire::Int64)                    \
    FIELD(std::int32_t, templateId, wire::Varint)           \
    FIELD(std::int32_t, lv, wire::Varint)                   \
    FIELD(std::int32_t, life, wire::Int32)                  \
    FIELD(std::int32_t, maxLife, wire::Int32)               \
    FIELD(std::int32_t, deadTime, wire::Byte)               \
    FIELD(std::vector<std::int32_t>, skillListZ, SkillIds)  \
    FIELD(std::vector<std::int32_t>, skillListB, SkillIds)  \
    FIELD(std::vector<std::int32_t>, sameTagList, SkillIds) \
    FIELD(std::int32_t, allLevel, wire::Int16)
    WIRE_FIELDS(FightInfoRecord, TOVAN_FIGHT_INFO_FIELDS)
#undef TOVAN_FIGHT_INFO_FIELDS
};

// 19122, and each entry of 19124: a companion and the seconds until it revives (0: it lives).
struct DeadRecord {
#define TOVAN_DEAD_FIELDS(FIELD)         \
    FIELD(std::int64_t, id, wire::Int64) \
    FIELD(std::int32_t, seconds, wire::Byte)
    WIRE_FIELDS(DeadRecord, TOVAN_DEAD_FIELDS)
#undef TOVAN_DEAD_FIELDS
};

// 19124.
struct DeadListRecord {
#define TOVAN_DEAD_LIST_FIELDS(FIELD) FIELD(std::vector<DeadRecord>, list, wire::ByteList<DeadRecord>)
    WIRE_FIELDS(DeadListRecord, TOVAN_DEAD_LIST_FIELDS)
#undef TOVAN_DEAD_LIST_FIELDS
};

// 19125: attribute key i (from 1) is the i-th value.
struct AttributesRecord {
// The index is the key minus 1: values 5, 0, 12 give key 1 the value 5, key 2 the value 0 and key
// 3 the value 12. A zero has to travel too, or the later keys would shift.
#define TOVAN_ATTRIBUTES_FIELDS(FIELD) FIELD(std::vector<std::int32_t>, values, wire::ByteList<wire::Varint>)
    WIRE_FIELDS(AttributesRecord, TOVAN_ATTRIBUTES_FIELDS)
#undef TOVAN_ATTRIBUTES_FIELDS
};

// 19126.
struct TotalLevelRecord {
#define TOVAN_TOTAL_LEVEL_FIELDS(FIELD) FIELD(std::int32_t, level, wire::Int16)
    WIRE_FIELDS(TotalLevelRecord, TOVAN_TOTAL_LEVEL_FIELDS)
#undef TOVAN_TOTAL_LEVEL_FIELDS
};

// 19127.
struct RebirthRecord {
#define TOVAN_REBIRTH_FIELDS(FIELD)                 \
    FIELD(std::int64_t, id, wire::Int64)            \
    FIELD(std::int32_t, rebirthCount, wire::Varint) \
    FIELD(std::int32_t, lv, wire::Varint)           \
    FIELD(std::int32_t, exp, wire::Varint)
    WIRE_FIELDS(RebirthRecord, TOVAN_REBIRTH_FIELDS)
#undef TOVAN_REBIRTH_FIELDS
};

// 19128: the new current aptitudes.
struct FosterRecord {
// Carries the six current values without their caps, so the ApMax values have to be known from an
// earlier message.
#define TOVAN_FOSTER_FIELDS(FIELD)       \
    FIELD(std::int64_t, id, wire::Int64) \
    TOVAN_APTITUDES_(FIELD, ApCur)
    WIRE_FIELDS(FosterRecord, TOVAN_FOSTER_FIELDS)
#undef TOVAN_FOSTER_FIELDS
};

// 19129: the breakthrough count and the new caps.
struct BreakthroughRecord {
// The reverse of the foster reply: six caps and no current values.
#define TOVAN_BREAKTHROUGH_FIELDS(FIELD)           \
    FIELD(std::int64_t, id, wire::Int64)           \
    FIELD(std::int32_t, breaktrough, wire::Varint) \
    TOVAN_APTITUDES_(FIELD, ApMax)
    WIRE_FIELDS(BreakthroughRecord, TOVAN_BREAKTHROUGH_FIELDS)
#undef TOVAN_BREAKTHROUGH_FIELDS
};

// 19130: the devourer's new awakening and skills, and the companions it devoured.
struct DevourRecord {
// The two lists have different elements: skill ids are varints, companion ids are Int64. Of the
// entry's three skill lists, this reply renews skillListZ alone.
#define TOVAN_DEVOUR_FIELDS(FIELD)                         \
    FIELD(std::int64_t, id, wire::Int64)                   \
    FIELD(std::int32_t, devourLv, wire::Varint)            \
    FIELD(std::int32_t, devourExp, wire::Varint)           \
    FIELD(std::int32_t, growth, wire::Varint)              \
    FIELD(std::vector<std::int32_t>, skillListZ, SkillIds) \
    FIELD(std::vector<std::int64_t>, devoured, wire::ByteList<wire::Int64>)
    WIRE_FIELDS(DevourRecord, TOVAN_DEVOUR_FIELDS)
#undef TOVAN_DEVOUR_FIELDS
};

// 19131.
struct PassiveSkillRecord {
#define TOVAN_PASSIVE_SKILL_FIELDS(FIELD)         \
    FIELD(std::int64_t, id, wire::Int64)          \
    FIELD(std::int32_t, learnedId, wire::Varint)  \
    FIELD(std::int32_t, replacedId, wire::Varint) \
    FIELD(std::int32_t, sameTagId, wire::Varint)
    WIRE_FIELDS(PassiveSkillRecord, TOVAN_PASSIVE_SKILL_FIELDS)
#undef TOVAN_PASSIVE_SKILL_FIELDS
};

// 19133.
struct PowerRecord {
#define TOVAN_POWER_FIELDS(FIELD)        \
    FIELD(std::int64_t, id, wire::Int64) \
    FIELD(std::int64_t, power, wire::Int64)
    WIRE_FIELDS(PowerRecord, TOVAN_POWER_FIELDS)
#undef TOVAN_POWER_FIELDS
};

#undef TOVAN_APTITUDES_

}  // namespace tovan
