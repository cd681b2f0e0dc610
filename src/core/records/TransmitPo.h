#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// A transmit point of a scene and where it leads; positions in centimetres.
struct TransmitPo : TableRecord<TransmitPo> {
    static constexpr StaticDataMapping Mapping{"Transmit"};

#define TRANSMIT_PO_COLUMNS(COLUMN)     \
    COLUMN(std::int32_t, resId)         \
    COLUMN(std::int32_t, sceneId)       \
    COLUMN(std::int32_t, posX)          \
    COLUMN(std::int32_t, posY)          \
    COLUMN(std::int32_t, posZ)          \
    COLUMN(std::int32_t, targetSceneId) \
    COLUMN(std::int32_t, targetPosX)    \
    COLUMN(std::int32_t, targetPosY)    \
    COLUMN(std::int32_t, targetPosZ)
    TABLE_COLUMNS(TRANSMIT_PO_COLUMNS)
#undef TRANSMIT_PO_COLUMNS
};
