#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A buff: icon, texts, effects, duration and count, stacking and exclusion by tags, offline handling and
// hints. shortType 100 to 199 marks a harmful buff in the short display.
struct BuffPo : TableRecord<BuffPo> {
    static constexpr StaticDataMapping Mapping{"Buff"};

#define BUFF_PO_COLUMNS(COLUMN)                  \
    COLUMN(std::string, name)                    \
    COLUMN(std::string, icon)                    \
    COLUMN(std::string, description)             \
    COLUMN(std::string, descriptionParam)        \
    COLUMN(std::string, beginEffect)             \
    COLUMN(std::string, keepEffect)              \
    COLUMN(std::string, endEffect)               \
    COLUMN(std::int32_t, effectTime)             \
    COLUMN(std::int32_t, effectCount)            \
    COLUMN(std::int32_t, differentCasterCoexist) \
    COLUMN(std::int32_t, layerMode)              \
    COLUMN(std::int32_t, maxLayerCount)          \
    COLUMN(std::string, buffTag)                 \
    COLUMN(std::string, mutexBuffTag)            \
    COLUMN(std::string, clearBuffTag)            \
    COLUMN(std::string, CoverMode)               \
    COLUMN(std::string, effect)                  \
    COLUMN(std::int32_t, isOfflineSave)          \
    COLUMN(std::int32_t, isOfflineTiming)        \
    COLUMN(std::string, action)                  \
    COLUMN(std::int32_t, isChangeProperty)       \
    COLUMN(std::int32_t, hatredValueChange)      \
    COLUMN(std::int32_t, isFailHint)             \
    COLUMN(std::int32_t, isClearHint)            \
    COLUMN(std::string, fineHint1)               \
    COLUMN(std::string, badHint1)                \
    COLUMN(std::string, fineHint2)               \
    COLUMN(std::string, badHint2)                \
    COLUMN(std::string, immuneHint)              \
    COLUMN(std::int32_t, shortType)              \
    COLUMN(std::string, shortName)               \
    COLUMN(std::string, say)                     \
    COLUMN(std::int32_t, specialHint)            \
    COLUMN(std::int32_t, isSceneClear)           \
    COLUMN(std::int32_t, isDeathClear)           \
    COLUMN(std::int32_t, isSafeClear)            \
    COLUMN(std::int32_t, insaneShader)
    TABLE_COLUMNS(BUFF_PO_COLUMNS)
#undef BUFF_PO_COLUMNS
};
