#pragma once

#include <cstdint>
#include <functional>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}  // namespace host

// What the growth guide's screens ask of the features above them: an item's tip for a score box's
// reward, and a companion skill cell drawn on a cell of the growth-task screen. Empty: no tip, the
// cell stays as it is.
struct GrowthScreenSeams : SeamOwner<GrowthScreenSeams> {
    Seam<void(std::int32_t itemId)> showItemTip{this, "showItemTip", Provider::ItemTips};
    // Draws the skill on the cell in the display kind, and calls onClick on each tap of it.
    Seam<void(host::GameObject& cell, std::int32_t skillId, int type, std::function<void()> onClick)>
        showTovanSkill{this, "showTovanSkill", Provider::Companions};
};
