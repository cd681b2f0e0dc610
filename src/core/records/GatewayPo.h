/*
 * Declares the gateway row: where it stands, where it leads and its further settings, all from one
 * column list that TABLE_COLUMNS expands. The matching Fields() table is written out separately
 * and must be kept in step with it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A gateway between scenes.
struct GatewayPo : TableRecord<GatewayPo> {
    static constexpr StaticDataMapping Mapping{"Gateway"};

// The name given here becomes the member name, so renaming an entry also breaks the &GatewayPo::
// pointer in Fields().
#define GATEWAY_PO_COLUMNS(COLUMN)        \
    COLUMN(std::string, name)             \
    COLUMN(std::int32_t, sceneId)         \
    COLUMN(std::int32_t, x)               \
    COLUMN(std::int32_t, y)               \
    COLUMN(std::int32_t, z)               \
    COLUMN(std::int32_t, targetSceneId)   \
    COLUMN(std::int32_t, targetSceneX)    \
    COLUMN(std::int32_t, targetSceneY)    \
    COLUMN(std::int32_t, targetSceneZ)    \
    COLUMN(std::int32_t, roleToward)      \
    COLUMN(std::int32_t, type)            \
    COLUMN(std::int32_t, monsterId)       \
    COLUMN(std::int32_t, monsterLv)       \
    COLUMN(std::string, transferFunction) \
    COLUMN(std::string, color)
    TABLE_COLUMNS(GATEWAY_PO_COLUMNS)
#undef GATEWAY_PO_COLUMNS
};
