#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct NewItemPo;

// Another player's summary as the role query answers it: who, how strong, the look, and the worn
// pieces' item table rows (rows live as long as the table, so the record points at them).
struct PlayerRoleEquipVO {
    std::int64_t playerId = 0;
    std::string playerName;
    std::int32_t gender = 0;
    std::int32_t clan = 0;
    std::int32_t level = 0;
    std::int32_t fashionId = 0;
    std::int64_t power = 0;
    // -1: the clan's default model and weapon.
    std::int32_t modelAvatar = -1;
    std::int32_t weaponAvatar = -1;
    std::int32_t dressId = 0;
    // Every worn id's row, in the order the server listed them.
    std::vector<const NewItemPo*> EquipPo;
    // Slot (the row's sub type) to row; a later id of the same slot replaces an earlier one.
    std::map<std::int32_t, const NewItemPo*> roleEquipList;
};
