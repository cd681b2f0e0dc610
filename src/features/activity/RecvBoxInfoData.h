#pragma once

#include <cstdint>

// One swap box of 17305.
struct RecvBoxInfoData {
    std::int32_t idx = 0;
    std::int32_t boxID = 0;
    std::int32_t time = 0;
};
