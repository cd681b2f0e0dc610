/*
 * Builds the row type of the NewTask table from one macro list, in which a column is a C++ type
 * and a name. TABLE_COLUMNS takes that list and turns it into the struct's members. The struct is
 * plain row data: it adds no derived field and no load step of its own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A quest: mode, level range, career, dialogues, awards and drops, condition, NPCs, automatic execution and
// tracking.
struct NewTaskPo : TableRecord<NewTaskPo> {
    // Being static and constexpr, the table name belongs to the type and can be read without a
    // row. Only the name is given here, whereas SceneDeployEntitiesPo also passes false as a
    // second argument.
    static constexpr StaticDataMapping Mapping{"NewTask"};

// Neighbouring columns can differ in type: para1 is an integer, while para2 and para3 are text and
// need parsing before use as numbers. A backslash must end every line but the last, or the list is
// cut short.
#define NEW_TASK_PO_COLUMNS(COLUMN)       \
    COLUMN(std::string, name)             \
    COLUMN(std::string, taskDesc)         \
    COLUMN(std::int32_t, taskMode)        \
    COLUMN(std::int32_t, quality)         \
    COLUMN(std::int32_t, minLv)           \
    COLUMN(std::int32_t, maxLv)           \
    COLUMN(std::int32_t, career)          \
    COLUMN(std::int32_t, noticeId)        \
    COLUMN(std::string, taskStartDialog)  \
    COLUMN(std::string, taskEndDialog)    \
    COLUMN(std::string, taskAwardId)      \
    COLUMN(std::string, taskDropId)       \
    COLUMN(std::string, taskDropId2)      \
    COLUMN(std::string, taskAwardicon)    \
    COLUMN(std::string, iconAwardID)      \
    COLUMN(std::int32_t, taskType)        \
    COLUMN(std::int32_t, taskCondition)   \
    COLUMN(std::int32_t, taskCondtionNum) \
    COLUMN(std::int32_t, para1)           \
    COLUMN(std::string, para2)            \
    COLUMN(std::string, para3)            \
    COLUMN(std::int32_t, popLineEvt)      \
    COLUMN(std::string, showtext)         \
    COLUMN(std::int32_t, activeLv)        \
    COLUMN(std::int32_t, activeExp)       \
    COLUMN(std::string, activeTasks)      \
    COLUMN(std::int32_t, isAuto)          \
    COLUMN(std::int32_t, isAutoSubmit)    \
    COLUMN(std::int32_t, isAutoExec)      \
    COLUMN(std::int32_t, startNpcId)      \
    COLUMN(std::int32_t, endNpcId)        \
    COLUMN(std::int32_t, HuoDongID)       \
    COLUMN(std::int32_t, storyID)         \
    COLUMN(std::int32_t, remember)        \
    COLUMN(std::string, showNpcList)      \
    COLUMN(std::int32_t, canGiveUp)       \
    COLUMN(std::string, changeResource)   \
    COLUMN(std::string, followNpcId)      \
    COLUMN(std::int32_t, flyWay)          \
    COLUMN(std::string, knightIslandRate) \
    COLUMN(std::int32_t, showFinish)      \
    COLUMN(std::string, workIcon)         \
    COLUMN(std::int32_t, buffId)          \
    COLUMN(std::int32_t, workAnimationId) \
    COLUMN(std::int32_t, isWorkHide)      \
    COLUMN(std::int32_t, workEff)         \
    COLUMN(std::int32_t, workActionEff)   \
    COLUMN(std::int32_t, workResId)       \
    COLUMN(std::string, npcHideList)      \
    COLUMN(std::int32_t, orderNum)        \
    COLUMN(std::int32_t, Camp)            \
    COLUMN(std::int32_t, CampScene)       \
    COLUMN(std::int32_t, isNoticeAuto)    \
    COLUMN(std::int32_t, isShowTask)
    // The list is passed by its macro name, so this line has to stand before the #undef, which
    // then keeps the name from leaking into files that include this header.
    TABLE_COLUMNS(NEW_TASK_PO_COLUMNS)
#undef NEW_TASK_PO_COLUMNS
};
