#include "role/RoleAttributesVO.h"

const RoleAttributePair* RoleAttributesVO::Find(std::int32_t attrId) const {
    for (const RoleAttributePair& pair : listRoleAttribute)
        if (pair.id == attrId) return &pair;
    return nullptr;
}

std::int32_t RoleAttributesVO::GetRoleAttrValue(std::int32_t attrId) const {
    const RoleAttributePair* pair = Find(attrId);
    return pair ? pair->value : 0;
}
