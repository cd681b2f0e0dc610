#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/records/GemVO.h"

// One attribute line of an item: the attribute type and its value. In recast lines the key is the
// row of the recast-attribute table and `mul` the line's grade (1 normal, 2 high); 0 elsewhere.
struct EquipmentAttributeVO {
    std::int32_t attrKey = 0;
    std::int32_t attrValue = 0;
    std::int32_t mul = 0;

    bool operator==(const EquipmentAttributeVO&) const = default;
};

// An item the player holds, one per occupied cell. The item model keeps it as a shared handle
// (ItemVOPtr): screens and notification bodies hold the same record the model holds, and a
// screen's sort reorders handles, never records. Only the server's item messages make one; a
// record sent again for a cell replaces the held one rather than changing it.
struct ItemVO {
    // The cell: 1000 or lower bag, 1001 to 2000 temporary bag, 2001 to 3000 warehouse, 3001 to
    // 4000 worn equipment, above 4000 worn soul stones (soul-stone cell n at 4000 + n).
    std::int32_t index = 0;
    std::int32_t itemId = 0;  // row of the item table
    std::int32_t num = 0;
    std::int32_t bind = 0;  // 1 = bound
    std::int32_t enhance = 0;
    // Copied from the item table row: its type, bag tab (1 to 3) and sub type (the wear slot for
    // equipment, the use for props, the cell for soul stones).
    std::int32_t type = 0;
    std::int32_t packTab = 0;
    std::int32_t subType = 0;
    std::int32_t locked = 0;  // 1 = locked by the player
    // Server time in whole seconds after which the item may go on the player market.
    std::int32_t sellDttm = 0;
    // The bag and warehouse screens' selection mark; never on the wire.
    bool select = false;
    // The slot's strengthening level, only in another player's worn piece.
    std::int32_t equipSlotLv = 0;

    // Attribute lists keep every line the server sent; a map keeps the first value of a key.
    std::vector<EquipmentAttributeVO> equipmentAttrList;
    std::map<std::int32_t, std::int32_t> equipmentAttrMap;
    std::vector<EquipmentAttributeVO> equipmentClearAttrList;
    std::map<std::int32_t, std::int32_t> equipmentClearAttrMap;
    // Recast lines by their position in the list (0, 1, ...).
    std::vector<EquipmentAttributeVO> equipmentRecastAttrList;
    std::map<std::int32_t, EquipmentAttributeVO> equipmentRecastAttrMap;
    std::vector<EquipmentAttributeVO> equipmentRecastTempAttrList;
    std::map<std::int32_t, EquipmentAttributeVO> equipmentRecastTempAttrMap;
    std::vector<EquipmentAttributeVO> equipmentInscriptionAttrList;
    std::map<std::int32_t, std::int32_t> equipmentInscriptionAttrMap;
    // The gems set in another player's worn piece; absent elsewhere.
    std::optional<GemVO> equipmentGems;

    std::int32_t recastCount = 0;
    std::int32_t clearCount = 0;
    std::int32_t inscriptionItemId = 0;  // 0 none
    std::int32_t speId = 0;              // special-attribute row, 0 none
    std::int32_t refineLv = 0;

    // Soul stones.
    std::int32_t IsColorStone = 0;  // 1 = colour stone
    std::vector<EquipmentAttributeVO> soulStoneAttrList;
    std::vector<EquipmentAttributeVO> soulStoneHAttrList;
    std::vector<EquipmentAttributeVO> soulStoneClearAttrList;
    std::vector<EquipmentAttributeVO> soulStoneClearHAttrList;
    std::vector<std::int32_t> soulStoneSuitAffixList;
    std::vector<std::int32_t> soulStoneAttrIdList;

    bool isBind() const { return bind == 1; }
};

using ItemVOPtr = std::shared_ptr<ItemVO>;
