/*
 * Describes one row of the fashion table as a record whose members come from a single column list.
 * The default base is used, so id is not listed. DressPo.cpp pairs the same columns with their
 * names for parsing.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A fashion item: appearance parts, quality, unlock conditions, treasure points and career.
struct DressPo : TableRecord<DressPo> {
    static constexpr StaticDataMapping Mapping{"Dress"};

// Each entry gives a type and a member name. The preprocessor splits arguments at commas, so a
// type such as a map with two template arguments would need an alias first.
#define DRESS_PO_COLUMNS(COLUMN)          \
    COLUMN(std::string, name)             \
    COLUMN(std::string, description)      \
    COLUMN(std::int32_t, type)            \
    COLUMN(std::int32_t, groupid)         \
    COLUMN(std::int32_t, resourceId)      \
    COLUMN(std::string, textureid)        \
    COLUMN(std::string, faceid)           \
    COLUMN(std::string, eyesocketid)      \
    COLUMN(std::string, eyeballid)        \
    COLUMN(std::string, mouthid)          \
    COLUMN(std::int32_t, useFace)         \
    COLUMN(std::string, imageBig)         \
    COLUMN(std::int32_t, quality)         \
    COLUMN(std::string, imageSmall)       \
    COLUMN(std::string, unlockCondition1) \
    COLUMN(std::string, unlockCondition2) \
    COLUMN(std::string, unlockCondition3) \
    COLUMN(std::int32_t, treasurePoint)   \
    COLUMN(std::int32_t, career)          \
    COLUMN(std::int32_t, showInterval)    \
    COLUMN(std::int32_t, isOpen)
    // This expansion creates the members, so it must come before the #undef.
    TABLE_COLUMNS(DRESS_PO_COLUMNS)
#undef DRESS_PO_COLUMNS
};
