#pragma once

#include <cstdint>

// One yield line of a decomposition: a seal item and how many, or the colour stones and their
// range; the chance in 1/10000.
struct DecomposeResultCellVO {
    std::int32_t itemId = 0;
    std::int32_t num = 0;
    std::int32_t minNum = 0;
    std::int32_t maxNum = 0;
    float probability = 0;
};
