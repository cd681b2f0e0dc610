#include "hud/ActivityNotifyFills.h"

#include <cstdint>

#include "features/activity/QOVActivityProxy.h"
#include "hud/MainUIViewSeams.h"

void FillHudActivityNotifyNeighbours() {
    // The HUD's timed buttons ask the hall whether an activity runs now.
    MainUIViewSeams& hud = MainUIViewSeams::Instance();
    hud.activityInOpenTime = [](std::int32_t activityId) {
        const QOVActivityProxy* activities = QOVActivityProxy::Current();
        return activities && activities->activityInOpenTime(activityId);
    };
}
