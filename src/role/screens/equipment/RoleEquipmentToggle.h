#pragma once

#include <cstdint>
#include <string>

#include "host/scene/Object.h"
#include "host/widgets/Selectable.h"

namespace host {
class GameObject;
}

// One slot of the worn-equipment column: its slot type and name, its toggle, the red mark and
// the item cell (whose own image, child "ItemIcon" and child "Select" the column switches).
struct RoleEquipmentToggle {
    std::int32_t equipType = -1;
    std::string name;
    host::Handle<host::Toggle> equipToggle;
    host::Handle<host::GameObject> red;
    host::Handle<host::GameObject> itemCellView;
};
