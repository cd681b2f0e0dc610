/*
 * Describes one row of the dungeon table, with its members generated from one column list. Numbers
 * are kept as 32-bit integers and everything else as text. The record has no Load step of its own,
 * unlike EquipSpecialAtbPo, so text columns such as award or groupIdList stay whole and whoever
 * needs their parts has to split them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A dungeon: needs, kind, scene, time limit, awards and drops, team size, win and lose conditions, bosses and
// monster groups.
struct DungeonPo : TableRecord<DungeonPo> {
    // The text names the table and is separate from the struct's name, so the two can change
    // independently.
    static constexpr StaticDataMapping Mapping{"Dungeon"};

// Backslashes join these lines into one before comments are removed, so a // comment inside the
// list would swallow the entries after it. The last entry has no backslash; a column added below
// it needs one on the line before. Similar names can differ in type: boosID is a number, while
// bossGroupId and skillID are text.
#define DUNGEON_PO_COLUMNS(COLUMN)            \
    COLUMN(std::string, name)                 \
    COLUMN(std::string, image)                \
    COLUMN(std::int32_t, needLv)              \
    COLUMN(std::string, desciption)           \
    COLUMN(std::int32_t, gameSystemId)        \
    COLUMN(std::int32_t, recomGroup)          \
    COLUMN(std::string, hint)                 \
    COLUMN(std::int32_t, type)                \
    COLUMN(std::int32_t, sceneId)             \
    COLUMN(std::int32_t, limitTime)           \
    COLUMN(std::string, award)                \
    COLUMN(std::string, drop)                 \
    COLUMN(std::string, extraAward)           \
    COLUMN(std::string, extraDrop)            \
    COLUMN(std::int32_t, minPlayer)           \
    COLUMN(std::int32_t, maxPlayer)           \
    COLUMN(std::int32_t, winCondition)        \
    COLUMN(std::int32_t, para1)               \
    COLUMN(std::int32_t, para2)               \
    COLUMN(std::int32_t, para3)               \
    COLUMN(std::int32_t, winClearTime)        \
    COLUMN(std::int32_t, loseClearTime)       \
    COLUMN(std::int32_t, isCheckout)          \
    COLUMN(std::int32_t, teamDead)            \
    COLUMN(std::int32_t, teamTarget)          \
    COLUMN(std::int32_t, boosID)              \
    COLUMN(std::string, bossGroupId)          \
    COLUMN(std::int32_t, fuBenLevel)          \
    COLUMN(std::int32_t, assistExp)           \
    COLUMN(std::int32_t, maxExp)              \
    COLUMN(std::int32_t, npcRelation)         \
    COLUMN(std::int32_t, storyID)             \
    COLUMN(std::int32_t, bossShowID)          \
    COLUMN(std::int32_t, loseCondition)       \
    COLUMN(std::int32_t, losePara1)           \
    COLUMN(std::string, groupIdList)          \
    COLUMN(std::string, groupIdTime)          \
    COLUMN(std::string, groupIdSite)          \
    COLUMN(std::int32_t, hatredInit)          \
    COLUMN(std::string, auctionDrop)          \
    COLUMN(std::string, assistReward)         \
    COLUMN(std::int32_t, isOfflineOut)        \
    COLUMN(std::string, skillID)              \
    COLUMN(std::int32_t, breakQuestId)        \
    COLUMN(std::int32_t, recommendFightValue) \
    COLUMN(std::int32_t, needServerLv)
    // Turns the list into members. A column changed above changes here by itself, but its row in
    // DungeonPo.cpp has to be kept in step by hand.
    TABLE_COLUMNS(DUNGEON_PO_COLUMNS)
#undef DUNGEON_PO_COLUMNS
};
