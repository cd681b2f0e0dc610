#pragma once

#include <cstdint>

// One missed reward of the find-back list, as the server told it.
struct AwardFindData {
    std::int32_t id = 0;
    // The AwardRetrievePo row.
    std::int32_t temid = 0;
    // End of the find-back window, Unix time in seconds.
    std::int64_t time = 0;
    // 0 while the free take is open, 1 once taken for free.
    std::int32_t freeState = 0;
    // 0 while the token take is open, 1 once taken with a token.
    std::int32_t itemState = 0;
    std::int64_t seconds = 0;

    bool FullyTaken() const { return freeState != 0 && itemState != 0; }
};
