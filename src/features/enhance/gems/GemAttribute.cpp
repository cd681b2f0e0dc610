/*
 * Picks the gem attribute that applies to a slot; if both positions match, the first wins.
 */
#include "features/enhance/gems/GemAttribute.h"

#include "core/records/NewItemPo.h"

std::optional<IdValueVO<int, int>> GemAttributeInSlot(const NewItemPo& gem, std::int32_t slot) {
    if (gem.gemPositon1 == slot) return gem.gemAtb1List;
    if (gem.gemPositon2 == slot) return gem.gemAtb2List;
    return std::nullopt;
}
