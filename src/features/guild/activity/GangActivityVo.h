#pragma once

#include <cstdint>

// The extra-award state of one guild activity.
struct GangActivityVo {
    std::int32_t activityId = 0;
    // Not 0: the extra award has been collected.
    std::int32_t flag = 0;
};
