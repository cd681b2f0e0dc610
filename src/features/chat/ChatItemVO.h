#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/records/GemVO.h"
#include "core/records/ItemVO.h"

// The item record a chat line carries: the client item's fields of the same names, as a JSON
// object. It travels between players, so reading it trusts nothing: members it does not know are
// ignored, and a member of the wrong type or a list or map longer than kMaxEntries refuses the
// whole record.
struct ChatItemVO {
    static constexpr std::size_t kMaxEntries = 64;
    static constexpr std::size_t kMaxJsonBytes = 64 * 1024;

    std::int32_t index = 0;
    std::int32_t itemId = 0;
    std::int32_t num = 0;
    std::int32_t bind = 0;
    std::int32_t enhance = 0;
    std::int32_t type = 0;
    std::int32_t packTab = 0;
    std::int32_t subType = 0;
    std::int32_t locked = 0;
    std::int32_t sellDttm = 0;
    bool select = false;
    std::int32_t equipSlotLv = 0;
    std::optional<std::vector<EquipmentAttributeVO>> equipmentAttrList;
    std::optional<std::vector<EquipmentAttributeVO>> equipmentClearAttrList;
    std::optional<std::vector<EquipmentAttributeVO>> equipmentRecastAttrList;
    std::optional<std::vector<EquipmentAttributeVO>> equipmentRecastTempAttrList;
    std::optional<std::vector<EquipmentAttributeVO>> equipmentInscriptionAttrList;
    std::optional<GemVO> equipmentGems;
    std::optional<std::map<std::string, std::int32_t>> equipmentAttrMap;
    std::optional<std::map<std::string, std::int32_t>> equipmentClearAttrMap;
    std::optional<std::map<std::string, std::int32_t>> equipmentInscriptionAttrMap;
    std::optional<std::map<std::string, EquipmentAttributeVO>> equipmentRecastAttrMap;
    std::optional<std::map<std::string, EquipmentAttributeVO>> equipmentRecastTempAttrMap;
    std::int32_t recastCount = 0;
    std::int32_t clearCount = 0;
    std::int32_t inscriptionItemId = 0;
    std::int32_t speId = 0;

    bool isBind() const { return bind == 1; }

    // Every field of the same name copied, the maps with decimal-text keys; `packTab` stays 0.
    static ChatItemVO buildChatItemVoByItemVo(const ItemVO& vo);
    // The client item: every field copied but `packTab`, the maps' keys read back as int32 (a key
    // that is no int32 is dropped).
    ItemVO toItemVO() const;

    std::string ToJson() const;
    // None, logged, for text that is no chat item record.
    static std::optional<ChatItemVO> FromJson(const std::string& json);
};
