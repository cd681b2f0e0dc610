#pragma once

#include <cstdint>

// The day's divination as the server last told it (17400). `SignType`: 0 none offered, 1 offered
// and not drawn, 2 drawn and not interpreted, 3 interpreted. `SignPrescription` is the end of the
// sign's validity in server seconds; `SignSurplusCount` the count a link offer shows.
struct DivinationVO {
    std::int32_t SignId = 0;
    std::int32_t SignSurplusCount = 0;
    std::int32_t SignPrescription = 0;
    std::int32_t SignType = 0;
    bool operator==(const DivinationVO&) const = default;
};
