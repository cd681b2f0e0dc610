#pragma once

#include <cstdint>

// The eight equipment slots, as the item table numbers its equipment sub types.
struct EquipType {
    static constexpr std::int32_t EQUIP_TYPE_WEAPON = 1;
    static constexpr std::int32_t EQUIP_TYPE_CLOTHES = 2;
    static constexpr std::int32_t EQUIP_TYPE_PANTS = 3;
    static constexpr std::int32_t EQUIP_TYPE_HELMET = 4;
    static constexpr std::int32_t EQUIP_TYPE_WRIST = 5;
    static constexpr std::int32_t EQUIP_TYPE_RING = 6;
    static constexpr std::int32_t EQUIP_TYPE_ACCESSORY = 7;
    static constexpr std::int32_t EQUIP_TYPE_NECKLACE = 8;
};
