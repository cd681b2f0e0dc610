/*
 * Finds the score tier a score has reached in the static table, and how full the bar towards the
 * next tier is.
 */
#include "features/battle/grading/BattleScoreTier.h"

#include <algorithm>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "features/battle/arena/BattlefieldScorePo.h"

BattleScoreTier BattleScoreTier::Of(std::int32_t score) {
    BattleScoreTier tier;
    const std::vector<BattlefieldScorePo>& rows =
        StaticDataManager::Instance().GetStaticData<BattlefieldScorePo>();
    std::size_t at = rows.size();
    // The last row whose limit is met wins: with limits 0, 100 and 200, a score of 150 takes the
    // second row and nextLimit 200.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].scoreLimit <= score) at = i;
    if (at == rows.size()) return tier;
    tier.reached = true;
    tier.name = rows[at].name;
    tier.groupId = rows[at].groupId;
    // Every later row lies above the score, or it would be the tier.
    if (at + 1 < rows.size()) tier.nextLimit = rows[at + 1].scoreLimit;
    return tier;
}

float BattleScoreTier::BarRate(std::int32_t score) const {
    // Without a positive next limit the bar is full, which also avoids dividing by zero.
    if (!nextLimit || *nextLimit <= 0) return 1.0f;
    return std::clamp(static_cast<float>(score) / static_cast<float>(*nextLimit), 0.0f, 1.0f);
}
