#pragma once

#include <cstdint>
#include <functional>
#include <span>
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

    // Takes the changes in order: every held pair of a changed id is replaced by the new pair
    // (replaced hears each one), and an id that is not held is appended, where a later change of
    // the same id finds it. Linear in the held and the new pairs.
    void Merge(std::span<const RoleAttributePair> changes,
               const std::function<void(const RoleAttributePair&)>& replaced = {});
};
