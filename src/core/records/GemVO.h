#pragma once

#include <cstdint>

// The gem holes of one equipment slot. A hole holds 0 when it is not opened, 1 when it is open and
// empty, otherwise the item id of the gem set in it.
struct GemVO {
    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kEmpty = 1;

    std::int32_t EquipType = 0;  // the slot type, 1 to 8
    std::int32_t Gem1Id = 0;
    std::int32_t Gem2Id = 0;
    std::int32_t Gem3Id = 0;

    bool IsEquals(const GemVO& other) const {
        return EquipType == other.EquipType && Gem1Id == other.Gem1Id && Gem2Id == other.Gem2Id &&
               Gem3Id == other.Gem3Id;
    }
};
