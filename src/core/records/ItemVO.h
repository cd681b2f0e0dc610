#pragma once

#include <cstdint>
#include <vector>

// One attribute line of an equipment item: an attribute id (for recast lines the row of the recast
// table) and its value.
struct EquipmentAttributeVO {
    std::int32_t attrKey = 0;
    std::int32_t attrValue = 0;
};

// An item the player holds: in the bag, worn or elsewhere. The item model fills it; battle power,
// the role model and the enhancement screens read it.
struct ItemVO {
    std::int32_t itemId = 0;  // row of the item table
    // The cell: 1 to 1000 bag, 3001 to 4000 worn.
    std::int32_t index = 0;
    std::int32_t num = 0;
    std::int32_t type = 0;
    // For worn equipment the slot type, 1 to 8.
    std::int32_t subType = 0;
    // Non-zero when the item is enhanced.
    std::int32_t enhance = 0;
    std::int32_t refineLv = 0;
    // The special attribute row, 0 for none.
    std::int32_t speId = 0;
    std::vector<EquipmentAttributeVO> equipmentAttrList;
    std::vector<EquipmentAttributeVO> equipmentRecastAttrList;
    std::vector<EquipmentAttributeVO> equipmentInscriptionAttrList;
};
