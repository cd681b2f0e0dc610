/*
 * Declares the row type of the Robot table, with members generated from the column list and the
 * field map and parser defined in RobotPo.cpp.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A robot player that fills battlefields and scenes.
struct RobotPo : TableRecord<RobotPo> {
    static constexpr StaticDataMapping Mapping{"Robot"};

// skillList, batAttrExp, pointInterval and levelMapId are held as raw text; the struct has no
// parsed form of them, so a reader has to split or convert them itself.
#define ROBOT_PO_COLUMNS(COLUMN)          \
    COLUMN(std::string, name)             \
    COLUMN(std::int32_t, school)          \
    COLUMN(std::int32_t, minIv)           \
    COLUMN(std::int32_t, schoolId)        \
    COLUMN(std::int32_t, death)           \
    COLUMN(std::int32_t, revive)          \
    COLUMN(std::int32_t, lv)              \
    COLUMN(std::int32_t, campId)          \
    COLUMN(std::int32_t, careerId)        \
    COLUMN(std::int32_t, model)           \
    COLUMN(std::int32_t, weaponAvatar)    \
    COLUMN(std::string, skillList)        \
    COLUMN(std::string, batAttrExp)       \
    COLUMN(std::int32_t, battlefieldType) \
    COLUMN(std::string, pointInterval)    \
    COLUMN(std::string, levelMapId)
    TABLE_COLUMNS(ROBOT_PO_COLUMNS)
#undef ROBOT_PO_COLUMNS
};
