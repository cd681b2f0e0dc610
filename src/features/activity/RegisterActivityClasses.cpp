#include "features/activity/RegisterActivityClasses.h"

#include <optional>
#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "core/ready/GameReadySeams.h"
#include "features/activity/ActiveDegreeMediator.h"
#include "features/activity/ActivityNotifyMediator.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/DungeonActivitySeams.h"
#include "features/activity/NewActivityMediator.h"
#include "features/activity/QOVActivityLivePointBoxProxy.h"
#include "features/activity/QOVActivityMessage.h"
#include "features/activity/QOVActivityPanelActivityWeekViewMediator.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/QOVActivityUIMediator.h"
#include "features/activity/QOVActivityUIPanelActivityDetailsViewMediator.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "features/activity/RegisterActivityEvents.h"
#include "features/activity/boss/QOVActivitypanelBossViewMediator.h"
#include "features/activity/race/RaceSceneSeams.h"
#include "settings/NoviceSeams.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;

// Activity hall.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kMediators[] = {
    {"QOVActivityPanelAssistViewMediator", kNone},
    {"QOVActivityPanelBoxAwardViewMediator", kNone},
    {"QOVActivityLivePointBoxMediator", kNone},
    {"QOVActivityLivePointTipsMediator", kNone},
    {"QOVActivitySwapBoxLevel1Mediator", kNone},
    {"QOVActivitySwapBoxLevel2Mediator", kNone},
    {"QOVActivityPanelSelectBoxMediator", kNone},
    {"BoxPointTwoViewMediator", kNone},
    {"ActivityNotifyMessageMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterActivityClasses(ClassCatalog& catalog) {
    catalog.AddProxy<QOVActivityProxy>();
    catalog.AddProxy<QOVActivityLivePointBoxProxy>();
    catalog.AddProxy<QOVActivitypanelBossViewProxy>();
    catalog.AddDecoders(&Message::QOVActivityMessage::RegisterDecoders);
    AddPlaceholderMediators(catalog, kMediators);
    RegisterActivityEvents(catalog);
    // The hall's first two tabs.
    catalog.AddMediator<ActiveDegreeMediator>();
    catalog.AddMediator<NewActivityMediator>();
    // The reminder switches.
    catalog.AddMediator<ActivityNotifyMediator>();
    FillDungeonActivitySeams();
    FillRaceSceneSeams();
    // The hall's window, its details and its week.
    catalog.AddMediator<QOVActivityUIMediator>();
    catalog.AddMediator<QOVActivityUIPanelActivityDetailsViewMediator>();
    catalog.AddMediator<QOVActivityPanelActivityWeekViewMediator>();
    // The lords tab.
    catalog.AddMediator<QOVActivitypanelBossViewMediator>();
    // The novice guide's steps ask how often an activity was done today.
    NoviceSeams::Instance().activityDoneCount = [](std::int32_t activityId) -> std::optional<std::int32_t> {
        QOVActivityProxy* activities = QOVActivityProxy::Current();
        const ActivityVO* record = activities ? activities->getActivityVO(activityId) : nullptr;
        if (!record) return std::nullopt;
        return record->num;
    };
    // The game-ready step asks the lords model whether the year beast is open.
    GameReadySeams::Instance().requestWorldBossNianOpenState = [] {
        if (QOVActivitypanelBossViewProxy* bosses = QOVActivitypanelBossViewProxy::Current())
            bosses->RequestWorldBossNianOpenState();
    };
}
