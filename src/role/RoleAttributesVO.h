#pragma once

#include <cstdint>
#include <vector>

// One attribute of the role: its id (RoleAttributeType) and its value.
struct RoleAttributePair {
    std::int32_t id = 0;
    std::int32_t value = 0;

    bool operator==(const RoleAttributePair&) const = default;
};

// The role's attribute list in arrival order, one pair per id in normal use.
struct RoleAttributesVO {
    std::vector<RoleAttributePair> listRoleAttribute;

    // The value of the first pair with that id; 0 when there is none.
    std::int32_t GetRoleAttrValue(std::int32_t attrId) const;
    // The first pair with that id, or nullptr.
    const RoleAttributePair* Find(std::int32_t attrId) const;
};
