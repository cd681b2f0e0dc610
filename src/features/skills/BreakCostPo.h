#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/data/TableRecord.h"

// The price and progress of one breakthrough: `cost` is "itemId|count" per attempt, `maxVal` the
// progress that completes it, `addVal` the progress one attempt adds, `breakPro` the chances
// ("attempts|chance in ten-thousandths", ","-separated).
struct BreakCostPo : TableRecord<BreakCostPo> {
    static constexpr StaticDataMapping Mapping{"BreakCost"};

    struct Price {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
    };
    // The item and count of `cost`; none when it is not two whole numbers.
    std::optional<Price> CostOf() const;
    // The chance in ten-thousandths: the first `breakPro` entry, in list order, whose threshold is
    // at most the progress made (0 when none is); without a progress, the first entry's. Entries
    // that are not two numbers are skipped.
    std::int32_t Chance(std::optional<std::int32_t> progress) const;

#define BREAK_COST_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, cost)         \
    COLUMN(std::int32_t, maxVal)      \
    COLUMN(std::int32_t, addVal)      \
    COLUMN(std::string, breakPro)
    TABLE_COLUMNS(BREAK_COST_PO_COLUMNS)
#undef BREAK_COST_PO_COLUMNS
};
