#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/records/ItemVO.h"
#include "features/soulstone/decompose/DecomposeResultCellVO.h"

// What a set of chosen stones yields: a line per seal item, in the order the affixes first name
// them, with the chance of the last affix counted; the colour stones last, their range summed over
// the stones. Faulty table rows drop only their stone's share, logged.
struct DecomposeYield {
    static constexpr float kCertain = 10000;

    std::vector<DecomposeResultCellVO> lines;
    // Melting stones the chosen stones cost to make every seal certain.
    std::int32_t meltingStones = 0;
    std::optional<std::size_t> colourLine;

    // The colour stones' line: the range, not a count, and always certain.
    bool IsColourLine(const DecomposeResultCellVO& line) const {
        return colourLine && &line == &lines[*colourLine];
    }

    static DecomposeYield Of(const std::vector<ItemVOPtr>& chosen, std::int32_t colourItemId);
};
