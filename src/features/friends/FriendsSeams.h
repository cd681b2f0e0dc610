#pragma once

#include <cstdint>
#include <string>

namespace host {
class GameObject;
}

#include "core/seam/Seam.h"

// What friends, mail and gifts ask of the subsystems above them: marriage, the sworn brothers, the
// friend circle's bubbles and the item cells. Without them nobody is a spouse or a sworn brother
// and attachments show no cell.
struct FriendsSeams : SeamOwner<FriendsSeams> {
    Seam<bool(std::int64_t roleId)> CheckIsLover{this, "CheckIsLover", Provider::Marriage};
    Seam<bool(std::int64_t roleId)> IsSworn{this, "IsSworn", Provider::SwornGroups};
    // An item cell under the parent with the item and its count, a tap opening the item's tip (a
    // bag with its large icon); absent: no cell.
    Seam<host::GameObject*(host::GameObject& parent, std::int32_t itemId, std::int32_t count)> makeItemCell{
        this, "makeItemCell", Provider::ItemCells};
    // How many of the item the bag holds; absent: none.
    Seam<std::int32_t(std::int32_t itemId)> parcelItemNum{this, "parcelItemNum", Provider::Items};
};
