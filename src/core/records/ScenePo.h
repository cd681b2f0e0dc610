/*
 * Describes one row of the scene table, from its map and camera settings to its revive rules and
 * story hooks. The columns are listed once in a macro, and TABLE_COLUMNS receives that list inside
 * the struct. The list has no id entry, although the id is what identifies a scene. Columns with a
 * structure of their own stay as text here, so code that uses them has to take them apart.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A scene (the id is the scene id; 201003 is the main city). isPresetMonster 1 makes the world create the
// scene's preset placement objects on the client.
struct ScenePo : TableRecord<ScenePo> {
    // The key is the literal "Scene", independent of the struct's name, so renaming the struct
    // leaves it unchanged. A static constexpr member is implicitly inline, so many sources can
    // include this header without a separate definition.
    static constexpr StaticDataMapping Mapping{"Scene"};

// Keep a backslash at the end of each line except the last; a column added after timeLineLoad
// means giving that line one too. A // comment inside the list would swallow the columns below it,
// because lines are joined before comments are removed. Flags such as isPresetMonster are
// integers, not bool, so compare them with the exact value that is meant.
#define SCENE_PO_COLUMNS(COLUMN)            \
    COLUMN(std::string, name)               \
    COLUMN(std::int32_t, type)              \
    COLUMN(std::int32_t, skipType)          \
    COLUMN(std::int32_t, subType)           \
    COLUMN(std::int32_t, teamEnable)        \
    COLUMN(std::int32_t, flyType)           \
    COLUMN(std::int32_t, isLoading)         \
    COLUMN(std::int32_t, mapScence)         \
    COLUMN(std::string, shadowDirection)    \
    COLUMN(std::int32_t, playerDirection)   \
    COLUMN(std::string, miniMap)            \
    COLUMN(std::string, miniMapBasePoint)   \
    COLUMN(std::int32_t, lookDownAngle)     \
    COLUMN(std::int32_t, lookDownDistance)  \
    COLUMN(std::string, mapSize)            \
    COLUMN(std::string, miniMapStaff)       \
    COLUMN(std::int32_t, maxX)              \
    COLUMN(std::int32_t, maxY)              \
    COLUMN(std::int32_t, maxZ)              \
    COLUMN(std::int32_t, cellPixelX)        \
    COLUMN(std::int32_t, cellPixelY)        \
    COLUMN(std::int32_t, mapLv)             \
    COLUMN(std::int32_t, mapLvLimit)        \
    COLUMN(std::int32_t, mapType)           \
    COLUMN(std::int32_t, pkType)            \
    COLUMN(std::string, mapEffect)          \
    COLUMN(std::string, safeZone)           \
    COLUMN(std::int32_t, relive)            \
    COLUMN(std::string, reliveWay)          \
    COLUMN(std::int32_t, reliveTown)        \
    COLUMN(std::string, townPoint)          \
    COLUMN(std::int32_t, pointType)         \
    COLUMN(std::string, relivePoint)        \
    COLUMN(std::string, music)              \
    COLUMN(std::int32_t, fog)               \
    COLUMN(std::string, Filter)             \
    COLUMN(std::string, storyScript)        \
    COLUMN(std::string, battleMode)         \
    COLUMN(std::string, aiFindRange)        \
    COLUMN(std::int32_t, surroundCamera)    \
    COLUMN(std::int32_t, roleToward)        \
    COLUMN(std::string, cameraInitView)     \
    COLUMN(std::string, Treasure_Map_Point) \
    COLUMN(std::int32_t, maxPeopleNum)      \
    COLUMN(std::string, hiddenButtonList)   \
    COLUMN(std::int32_t, reliveNum)         \
    COLUMN(std::string, relivetip)          \
    COLUMN(std::int32_t, funtionClose)      \
    COLUMN(std::int32_t, defaultAuto)       \
    COLUMN(std::int32_t, storyID)           \
    COLUMN(std::int32_t, searchDistance)    \
    COLUMN(std::string, sceneBuff)          \
    COLUMN(std::string, sceneAward)         \
    COLUMN(std::int32_t, worldBossType)     \
    COLUMN(std::int32_t, dropShareDistance) \
    COLUMN(std::int32_t, showBossPoss)      \
    COLUMN(std::int32_t, miniMapX)          \
    COLUMN(std::int32_t, miniMapZ)          \
    COLUMN(std::string, sceneHint)          \
    COLUMN(std::int32_t, hintTime)          \
    COLUMN(std::string, relivePointArray)   \
    COLUMN(std::int32_t, isPresetMonster)   \
    COLUMN(std::int32_t, isFollowInto)      \
    COLUMN(std::int32_t, isRobotBe)         \
    COLUMN(std::string, storyLineID)        \
    COLUMN(std::int32_t, roleRotationY)     \
    COLUMN(std::string, gamesystemID)       \
    COLUMN(std::string, timeLineLoad)
    // Must stand between the #define and the #undef, because the list is expanded here. The #undef
    // then keeps the macro name out of every source that includes this header.
    TABLE_COLUMNS(SCENE_PO_COLUMNS)
#undef SCENE_PO_COLUMNS
};
