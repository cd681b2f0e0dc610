#include "hud/ActivityNotifyFills.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/items/model/ItemSeams.h"
#include "hud/MainUIViewSeams.h"
#include "hud/skill/SkillAreaSideButtons.h"

namespace {
constexpr std::int32_t kGangWarsPreliminary = 5128;
}  // namespace

void FillHudActivityNotifyNeighbours() {
    // The HUD's timed buttons ask the hall whether an activity runs now, and what it is called.
    MainUIViewSeams& hud = MainUIViewSeams::Instance();
    hud.activityInOpenTime = [](std::int32_t activityId) {
        const QOVActivityProxy* activities = QOVActivityProxy::Current();
        return activities && activities->activityInOpenTime(activityId);
    };
    hud.activityName = [](std::int32_t id) -> std::optional<std::string> {
        const GameSystemPo* row = StaticDataManager::Instance().GetStaticData<GameSystemPo>(id);
        if (!row) return std::nullopt;
        return row->name;
    };
    // The guild-war preliminary's button opens from its activity row's level.
    SkillAreaSideSeams::Instance().gangWarsOpenLv = []() -> std::optional<int> {
        const GameSystemPo* row =
            StaticDataManager::Instance().GetStaticData<GameSystemPo>(kGangWarsPreliminary);
        if (!row) return std::nullopt;
        return row->openLv;
    };
    // An item that leads to an activity goes the hall's way.
    ItemSeams::Instance().gotoActivity = [](std::int32_t activityId) {
        if (QOVActivityProxy* activities = QOVActivityProxy::Current()) activities->GotoActivity(activityId);
    };
}
