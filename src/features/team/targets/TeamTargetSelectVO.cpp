#include "features/team/targets/TeamTargetSelectVO.h"

#include <initializer_list>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/TeamPo.h"
#include "util/kit/KitLite.h"

bool TeamTargetSelectVO::Update(std::int32_t targetID, std::int32_t minLv, std::int32_t maxLv) {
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
    return FillTeamText(LocalizationText::GetText("Team_djqj"),
                        {KitLite::GetLevelString(MinLv, true), KitLite::GetLevelString(MaxLv, true)});
}

std::string FillTeamText(std::string format, std::initializer_list<std::string> values) {
    std::size_t index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (std::size_t at = format.find(mark); at != std::string::npos;
             at = format.find(mark, at + value.size()))
            format.replace(at, mark.size(), value);
    }
    return format;
}
