#pragma once

#include <cstdint>

#include "util/time/ExactTimeRecord.h"

// A dead companion and when it revives, on the game clock: made with a delay, its timer starts at
// once.
struct TovanDeadInfo {
    TovanDeadInfo() = default;
    TovanDeadInfo(std::int64_t heroId, std::int32_t seconds)
        : heroId(heroId), time(seconds), record(static_cast<float>(seconds)) {}

    std::int64_t heroId = 0;
    std::int32_t time = 0;
    bool needRemove = false;
    ExactTimeRecord record;
};
