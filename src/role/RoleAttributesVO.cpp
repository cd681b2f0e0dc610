/*
 * Searches the attribute list and merges changes into it without disturbing its order. Find
 * returns a pointer into the vector, which a later append may invalidate, so it should not be kept
 * across a Merge.
 */
#include "role/RoleAttributesVO.h"

#include <array>
#include <cstddef>

const RoleAttributePair* RoleAttributesVO::Find(std::int32_t attrId) const {
    for (const RoleAttributePair& pair : listRoleAttribute)
        if (pair.id == attrId) return &pair;
    return nullptr;
}

std::int32_t RoleAttributesVO::GetRoleAttrValue(std::int32_t attrId) const {
    const RoleAttributePair* pair = Find(attrId);
    return pair ? pair->value : 0;
}

// The changes must not be a view of this same list, since an append may move its storage. The
// callback gets a reference into the list and must not add or remove pairs.
void RoleAttributesVO::Merge(std::span<const RoleAttributePair> changes,
                             const std::function<void(const RoleAttributePair&)>& replaced) {
    // Ids come off the wire as bytes: a chain of positions per byte id, built once per merge, keeps
    // a full list from costing held x changes. Other ids (never sent, but a list may hold them) are
    // looked for by a walk.
    constexpr std::int32_t kNone = -1;
    std::array<std::int32_t, 256> head;
    head.fill(kNone);
    std::array<std::int32_t, 256> tail;
    tail.fill(kNone);
    std::vector<std::int32_t> next(listRoleAttribute.size(), kNone);
    next.reserve(listRoleAttribute.size() + changes.size());
    // Adds a position at the end of its id's chain. Held ids 5, 9, 5 give head[5] = 0, next[0] = 2
    // and tail[5] = 2, so a change of id 5 replaces positions 0 and 2.
    auto link = [&](std::size_t position) {
        const std::int32_t id = listRoleAttribute[position].id;
        if (id < 0 || id > 255) return;
        const auto at = static_cast<std::int32_t>(position);
        if (head[static_cast<std::size_t>(id)] == kNone)
            head[static_cast<std::size_t>(id)] = at;
        else
            next[static_cast<std::size_t>(tail[static_cast<std::size_t>(id)])] = at;
        tail[static_cast<std::size_t>(id)] = at;
    };
    for (std::size_t i = 0; i < listRoleAttribute.size(); ++i) link(i);

    for (const RoleAttributePair& change : changes) {
        bool found = false;
        auto replace = [&](RoleAttributePair& held) {
            held = change;
            found = true;
            if (replaced) replaced(held);
        };
        if (change.id >= 0 && change.id <= 255) {
            for (std::int32_t at = head[static_cast<std::size_t>(change.id)]; at != kNone;
                 at = next[static_cast<std::size_t>(at)])
                replace(listRoleAttribute[static_cast<std::size_t>(at)]);
        } else {
            for (RoleAttributePair& held : listRoleAttribute)
                if (held.id == change.id) replace(held);
        }
        if (!found) {
            listRoleAttribute.push_back(change);
            // next must grow with the list before link runs, because a later duplicate of this id
            // writes through its position.
            next.push_back(kNone);
            link(listRoleAttribute.size() - 1);
        }
    }
}
