#include "hud/ActivityNotifyFills.h"

#include <algorithm>
#include <vector>

#include "features/activity/ActivityGroupView.h"
#include "features/activity/QOVActivityProxy.h"
#include "hud/chat/ChatBarNeighbours.h"
#include "hud/entries/EntrysNeighbours.h"

void FillHudActivityNotifyNeighbours() {
    ChatBarNeighbours& bar = ChatBarNeighbours::Instance();
    bar.showNotifyMessage = [](host::GameObject& group) {
        QOVActivityProxy* activities = QOVActivityProxy::Current();
        if (!activities) return;
        std::vector<ActivityNotifyMessageVo> shown =
            activities->getNotifyMessageInLv(activities->getNotifyMessage());
        std::stable_sort(shown.begin(), shown.end(), &QOVActivityProxy::sortNotifyMessage);
        ActivityGroupView::On(group).setData(shown);
    };
    bar.delNotifyMessage = [](host::GameObject& group, std::int32_t id) {
        ActivityGroupView::On(group).delItemView(id);
    };
    // The activity entry lights while something in the hall waits for the player.
    EntrysNeighbours::Instance().activityHaveRedPoint = [] {
        QOVActivityProxy* activities = QOVActivityProxy::Current();
        return activities && activities->activityHaveRedPoint();
    };
}
