/*
 * Answers questions about role attributes from the static attribute table and wraps attribute
 * texts in colour tags. The lookups share one row search and turn a missing row into an empty text
 * or false, so callers need no null check.
 */
#include "role/RoleAttributeType.h"

#include "core/data/StaticDataManager.h"
#include "core/records/AttributePo.h"

namespace {

const AttributePo* rowOf(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<AttributePo>(id);
}

std::string colored(const char* colour, const std::string& text) {
    // The text goes in unescaped, so tags it already holds stay active: "12" with #1c2832 becomes
    // "<color=#1c2832>12</color>".
    return std::string("<color=") + colour + ">" + text + "</color>";
}

}  // namespace

std::string RoleAttributeType::GetRoleAttributeNameByTypeId(std::int32_t id) {
    if (id == 0) return {};
    const AttributePo* row = rowOf(id);
    return row ? row->name : std::string();
}

std::string RoleAttributeType::GetRoleAttributeDescripByTypeId(std::int32_t id) {
    const AttributePo* row = rowOf(id);
    return row ? row->descrip : std::string();
}

bool RoleAttributeType::GetRoleAttributeIsPercentByTypeId(std::int32_t id) {
    const AttributePo* row = rowOf(id);
    // Only exactly 1 means percent; any other stored number counts as a plain value.
    return row != nullptr && row->isPercent == 1;
}

std::string RoleAttributeType::MainAttriChangeColor(const std::string& text) {
    return colored("#9E541D", text);
}

std::string RoleAttributeType::OtherAttriValueChangeColor(const std::string& text) {
    return colored("#1c2832", text);
}

std::string RoleAttributeType::OtherAttriTitleChangeColor(const std::string& text) {
    return colored("#1851a6", text);
}
