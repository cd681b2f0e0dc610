#pragma once

#include <cstdint>
#include <map>

struct ItemVO;
namespace host {
class GameObject;
}

// What the attribute panel hands the worn-slot list with "ROLE_EQUIPLIST_PANEL_SHOW": the node to
// fill, then the worn items by slot (their sub type).
struct RoleEquipListBody {
    host::GameObject* roleEquipListObj = nullptr;
    std::map<std::int32_t, const ItemVO*> equips;
};
