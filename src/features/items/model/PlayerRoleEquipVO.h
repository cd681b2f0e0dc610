#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct NewItemPo;

// Another player's look and worn equipment, as the inspection answer gives it. The rows point
// into the item table, which lives as long as the process.
struct PlayerRoleEquipVO {
    std::int64_t playerId = 0;
    std::string playerName;
    std::int32_t gender = 0;
    std::int32_t clan = 0;
    std::int32_t level = 0;
    std::int32_t fashionId = 0;
    std::int64_t power = 0;
    std::int32_t modelAvatar = 0;
    std::int32_t weaponAvatar = 0;
    std::int32_t dressId = 0;
    // The worn items' table rows.
    std::vector<const NewItemPo*> EquipPo;
    // The worn items' rows by slot.
    std::map<std::int32_t, const NewItemPo*> roleEquipList;
};
