/*
 * Builds the log text of a damage row and of a ready member, with ids and amounts as decimal
 * numbers.
 */
#include "features/dungeons/DungeonRecords.h"

std::string DungeonDamageInfoData::ToString() const {
    return "角色id:" + std::to_string(roleId) + ",角色姓名:" + roleName + ",伤害:" + std::to_string(damage) +
           ",受伤害:" + std::to_string(hurt) + ",治疗量" + std::to_string(heal);
}

std::string DungeonEnterReadyMemberData::ToString() const {
    return "角色已经准备:" + std::to_string(roleId) + ",副本：" + std::to_string(id);
}
