/*
 * Declares the row type shared by monsters and NPCs, with all of its columns in a single macro
 * list that TABLE_COLUMNS turns into members. The struct adds no methods in its own body and no
 * Load, so columns such as skillList, aiList and monsterDrop remain plain text, and code that
 * needs their parts has to split them itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A monster or NPC: name, model, level, speed, skills, AI, drops, ranges, kind and story settings.
struct NewMonsterPo : TableRecord<NewMonsterPo> {
    // The text is the table's name and is independent of the struct's name, so renaming the type
    // does not call for a change here.
    static constexpr StaticDataMapping Mapping{"NewMonster"};

// Each line but the last must end in a backslash with nothing after it, or the list stops early. A
// line comment inside the list would swallow the columns below it, because the lines are joined
// before comments are removed. When a column is added at the end, the present last line needs a
// backslash too. Names are case-sensitive and mixed in style: storyType starts small, while
// StoryClan and CampType start with a capital.
#define NEW_MONSTER_PO_COLUMNS(COLUMN)     \
    COLUMN(std::string, name)              \
    COLUMN(std::int32_t, model)            \
    COLUMN(std::int32_t, showNpc)          \
    COLUMN(std::int32_t, showName)         \
    COLUMN(std::string, smallImg)          \
    COLUMN(std::string, bigImg)            \
    COLUMN(std::string, idleText)          \
    COLUMN(std::int32_t, speed)            \
    COLUMN(std::int32_t, lv)               \
    COLUMN(std::int32_t, exp)              \
    COLUMN(std::string, skillList)         \
    COLUMN(std::string, aiList)            \
    COLUMN(std::string, passiveSkillList)  \
    COLUMN(std::int32_t, propertyType)     \
    COLUMN(std::string, batAttrExp)        \
    COLUMN(std::string, monsterDrop)       \
    COLUMN(std::string, monsterExtraDrop)  \
    COLUMN(std::int32_t, functionIcon)     \
    COLUMN(std::string, function)          \
    COLUMN(std::int32_t, enterPercent)     \
    COLUMN(std::int32_t, fuBenID)          \
    COLUMN(std::int32_t, gameSystemId)     \
    COLUMN(std::string, functionName)      \
    COLUMN(std::int32_t, sightRange)       \
    COLUMN(std::int32_t, patrolRange)      \
    COLUMN(std::int32_t, traceRange)       \
    COLUMN(std::int32_t, monsterType)      \
    COLUMN(std::int32_t, sceneId)          \
    COLUMN(std::int32_t, subType)          \
    COLUMN(std::int32_t, CampType)         \
    COLUMN(std::int32_t, npcType)          \
    COLUMN(std::int32_t, treasureBuff)     \
    COLUMN(std::string, voice)             \
    COLUMN(std::string, talk)              \
    COLUMN(std::int32_t, talkRate)         \
    COLUMN(std::string, monsterTeamDrop)   \
    COLUMN(std::int32_t, collectTime)      \
    COLUMN(std::int32_t, HitRange)         \
    COLUMN(std::int32_t, bloodBarNum)      \
    COLUMN(std::string, miniMapIcon)       \
    COLUMN(std::int32_t, deathExpression)  \
    COLUMN(std::int32_t, debuffResistance) \
    COLUMN(std::string, description)       \
    COLUMN(std::int32_t, storyUiDelay)     \
    COLUMN(std::int32_t, storyUiMiss)      \
    COLUMN(std::int32_t, storyNameDelay)   \
    COLUMN(std::int32_t, storyNameMiss)    \
    COLUMN(std::string, immuneBuffTag)     \
    COLUMN(std::string, pathWay)           \
    COLUMN(std::string, speciality)        \
    COLUMN(std::string, customMat)         \
    COLUMN(std::string, size)              \
    COLUMN(std::string, aura)              \
    COLUMN(std::int32_t, eventId)          \
    COLUMN(std::int32_t, isSafeRecovery)   \
    COLUMN(std::int32_t, turn)             \
    COLUMN(std::int32_t, namehigh)         \
    COLUMN(std::int32_t, isGroupHatred)    \
    COLUMN(std::string, script)            \
    COLUMN(std::string, scriptParam)       \
    COLUMN(std::string, debutType)         \
    COLUMN(std::int32_t, delayRefresh)     \
    COLUMN(std::string, hitStiff)          \
    COLUMN(std::int32_t, sceneGuidance)    \
    COLUMN(std::string, guidanceParm)      \
    COLUMN(std::int32_t, storyType)        \
    COLUMN(std::int32_t, StoryClan)        \
    COLUMN(std::string, StoryDes)          \
    COLUMN(std::string, StorySkillList)    \
    COLUMN(std::int32_t, isWildMonster)    \
    COLUMN(std::string, collectEvent)      \
    COLUMN(std::int32_t, npcListNum)
    // Uses the list while its name is still defined; the #undef that follows keeps the macro from
    // reaching files that include this header.
    TABLE_COLUMNS(NEW_MONSTER_PO_COLUMNS)
#undef NEW_MONSTER_PO_COLUMNS
};
