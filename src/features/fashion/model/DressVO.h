#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/records/DressPo.h"

// One owned or listed appearance as the dress list tells it, with its table row (none when the
// table has no such id). The group lists of the model share these records with the full list, so a
// change in place shows in both.
struct DressVO {
    std::int32_t dressId = 0;
    // Above 0: worn.
    std::int32_t dressState = 0;
    // A DressUnLockState; above 0: unlocked for that period.
    std::int32_t dressLockState = 0;
    // End of a week or month unlock, whole seconds since 1970.
    std::int32_t deadLine = 0;
    std::optional<DressPo> po;

    bool Worn() const { return dressState > 0; }
    bool Unlocked() const { return dressLockState > 0; }
};

using DressVOPtr = std::shared_ptr<DressVO>;
