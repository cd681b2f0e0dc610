/*
 * Enters the activity feature's proxies, message decoders and mediators in the class catalog, then
 * connects the feature to code outside it. The event features are added through their own
 * registration function, and the dungeon and race seams through fill functions that take no
 * catalog. The last two steps store callbacks in shared seam objects, so that the novice guide and
 * the game-ready step can reach the activity models without naming their classes. Those callbacks
 * capture nothing and look up the current proxy whenever they run.
 */
#include "features/activity/RegisterActivityClasses.h"

#include <optional>

#include "core/facade/ClassCatalog.h"
#include "core/ready/GameReadySeams.h"
#include "features/activity/ActiveDegreeMediator.h"
#include "features/activity/ActivityNotifyMediator.h"
#include "features/activity/ActivityNotifyMessageMediator.h"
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
#include "features/activity/boxes/BoxPointTwoViewMediator.h"
#include "features/activity/boxes/QOVActivityLivePointBoxMediator.h"
#include "features/activity/boxes/QOVActivityLivePointTipsMediator.h"
#include "features/activity/boxes/QOVActivityPanelBoxAwardViewMediator.h"
#include "features/activity/boxes/QOVActivityPanelSelectBoxMediator.h"
#include "features/activity/boxes/QOVActivitySwapBoxLevel1Mediator.h"
#include "features/activity/boxes/QOVActivitySwapBoxLevel2Mediator.h"
#include "features/activity/race/RaceSceneSeams.h"
#include "settings/NoviceSeams.h"

void RegisterActivityClasses(ClassCatalog& catalog) {
    catalog.AddProxy<QOVActivityProxy>();
    catalog.AddProxy<QOVActivityLivePointBoxProxy>();
    catalog.AddProxy<QOVActivitypanelBossViewProxy>();
    // The function is handed over by address, not called here; the catalog decides when it runs.
    catalog.AddDecoders(&Message::QOVActivityMessage::RegisterDecoders);
    // The hall's boxes.
    catalog.AddMediator<QOVActivityPanelBoxAwardViewMediator>();
    catalog.AddMediator<QOVActivityLivePointBoxMediator>();
    catalog.AddMediator<QOVActivityLivePointTipsMediator>();
    catalog.AddMediator<QOVActivitySwapBoxLevel1Mediator>();
    catalog.AddMediator<QOVActivitySwapBoxLevel2Mediator>();
    catalog.AddMediator<QOVActivityPanelSelectBoxMediator>();
    catalog.AddMediator<BoxPointTwoViewMediator>();
    // The race, treasure box, assist and random event classes have their own proxies and decoders,
    // all added inside this call.
    RegisterActivityEvents(catalog);
    // The hall's first two tabs.
    catalog.AddMediator<ActiveDegreeMediator>();
    catalog.AddMediator<NewActivityMediator>();
    // The reminder switches and the reminders' list.
    catalog.AddMediator<ActivityNotifyMediator>();
    catalog.AddMediator<ActivityNotifyMessageMediator>();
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
        // Looked up on each call rather than captured, so the callback may be installed before the
        // proxy exists and holds no pointer that could go stale.
        QOVActivityProxy* activities = QOVActivityProxy::Current();
        const ActivityVO* record = activities ? activities->getActivityVO(activityId) : nullptr;
        // No value means that the proxy or the record is missing, which the caller can tell apart
        // from a known activity done 0 times.
        if (!record) return std::nullopt;
        return record->num;
    };
    // The game-ready step asks the lords model whether the year beast is open.
    GameReadySeams::Instance().requestWorldBossNianOpenState = [] {
        // Without a registered lords model the request is skipped, and the caller gets no sign of
        // it.
        if (QOVActivitypanelBossViewProxy* bosses = QOVActivitypanelBossViewProxy::Current())
            bosses->RequestWorldBossNianOpenState();
    };
}
