#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A gem synthesis recipe: the kind it belongs to, the gem it makes, the gem it consumes
// ("item|count") and an optional second material ("item|count"; empty or "null" for none), and the
// success rate in percent.
struct GemComposePo : TableRecord<GemComposePo> {
    static constexpr StaticDataMapping Mapping{"GemCompose"};

#define GEM_COMPOSE_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, type)         \
    COLUMN(std::string, typeIcon)      \
    COLUMN(std::int32_t, makeItem)     \
    COLUMN(std::string, gemItem)       \
    COLUMN(std::string, costItem)      \
    COLUMN(std::int32_t, chance)
    TABLE_COLUMNS(GEM_COMPOSE_PO_COLUMNS)
#undef GEM_COMPOSE_PO_COLUMNS

    // Filled by Load: the two texts split at "|" (empty for an empty text). "null" is split like
    // any other text, so readers ask HasCostItem before they use costItemArr.
    std::vector<std::string> gemItemArr;
    std::vector<std::string> costItemArr;

    void Load() override;

    // Whether the recipe takes a second material: false for an empty text and for "null".
    bool HasCostItem() const;
    // The numbers of the two pairs; 0 where the text has no such number.
    std::int32_t GemItemId() const;
    std::int32_t GemItemCount() const;
    std::int32_t CostItemId() const;
    std::int32_t CostItemCount() const;
};
