#pragma once

#include <cstdint>

// Five trait values of a role as one record. The proxy keeps the values in its own list, one per
// row of the trait table, and nothing fills this record.
struct XingGeVO {
    std::int32_t Enthusiasm = 0;
    std::int32_t Selfless = 0;
    std::int32_t Cautious = 0;
    std::int32_t Kindness = 0;
    std::int32_t Tolerance = 0;
};
