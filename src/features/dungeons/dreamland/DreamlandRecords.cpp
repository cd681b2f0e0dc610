#include "features/dungeons/dreamland/DreamlandRecords.h"

#include "features/dungeons/dreamland/ArmoryPo.h"
#include "util/string/StringUtil.h"

DreamlandOfHeavenlyHostVO DreamlandOfHeavenlyHostVO::FromRow(const ArmoryPo& row) {
    DreamlandOfHeavenlyHostVO vo;
    // An empty column gives no difficulty; a part that is no number counts as 0, a dungeon no row names.
    if (!row.dungeonId.empty())
        for (const std::string& part : StringUtil::Split(row.dungeonId, '|'))
            vo.m_dungeonIdList.push_back(StringUtil::TryParseInt(part).value_or(0));
    if (!row.dropList.empty()) vo.m_dropRewardList = StringUtil::Split(row.dropList, ',');
    if (!row.teamTargetId.empty()) vo.m_target = StringUtil::Split(row.teamTargetId, '|');
    return vo;
}
