#include "hud/ActivityNotifyFills.h"

#include <cstdint>

#include "features/activity/QOVActivityProxy.h"
#include "features/items/model/ItemSeams.h"
#include "hud/MainUIViewSeams.h"

void FillHudActivityNotifyNeighbours() {
    // The HUD's timed buttons ask the hall whether an activity runs now.
    MainUIViewSeams& hud = MainUIViewSeams::Instance();
    hud.activityInOpenTime = [](std::int32_t activityId) {
        const QOVActivityProxy* activities = QOVActivityProxy::Current();
        return activities && activities->activityInOpenTime(activityId);
    };
    // An item that leads to an activity goes the hall's way.
    ItemSeams::Instance().gotoActivity = [](std::int32_t activityId) {
        if (QOVActivityProxy* activities = QOVActivityProxy::Current()) activities->GotoActivity(activityId);
    };
}
