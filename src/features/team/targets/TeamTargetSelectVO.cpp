/*
 * Keeps a chosen target with its level range and turns both into text. The row is looked up by
 * TargetID on each call, so changing the id needs no refresh.
 */
#include "features/team/targets/TeamTargetSelectVO.h"

#include <initializer_list>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/data/StaticDataManager.h"
#include "core/records/TeamPo.h"
#include "util/kit/KitLite.h"

bool TeamTargetSelectVO::Update(std::int32_t targetID, std::int32_t minLv, std::int32_t maxLv) {
    // Compared before the assignments, which would make both sides equal. Going from (5, 1, 60) to
    // (5, 1, 70) gives true, repeating it gives false.
    const bool changed = TargetID != targetID || MinLv != minLv || MaxLv != maxLv;
    TargetID = targetID;
    MinLv = minLv;
    MaxLv = maxLv;
    return changed;
}

const TeamPo* TeamTargetSelectVO::PO() const {
    return StaticDataManager::Instance().GetStaticData<TeamPo>(TargetID);
}

std::string TeamTargetSelectVO::GetTargetName() const {
    const TeamPo* row = PO();
    return row ? row->targetActive + row->tagName : std::string();
}

std::string TeamTargetSelectVO::GetLevelString() const {
    // The minimum fills {0} and the maximum {1}.
    return FillTeamText(LocalizationText::GetText("Team_djqj"),
                        {KitLite::GetLevelString(MinLv, true), KitLite::GetLevelString(MaxLv, true)});
}

std::string FillTeamText(std::string format, std::initializer_list<std::string> values) {
    return TextFormat::FormatPositional(format, values);
}
