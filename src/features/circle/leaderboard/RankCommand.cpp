/*
 * Passes a leaderboard request from a notification to the proxy that sends it, and does nothing
 * when there is no current proxy.
 */
#include "features/circle/leaderboard/RankCommand.h"

#include "core/constants/NotificationConstant.h"
#include "features/circle/leaderboard/RankItemVO.h"
#include "features/circle/leaderboard/RankProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"

void RankCommand::Execute(const host::Notification& notification) {
    // Other notifications are ignored, even if their body has the same type.
    if (notification.Name() != NotificationConstant::FILTER_RANK) return;
    const auto* request = notification.BodyAs<FilterRankRequestVO>();
    if (!request) {
        host::Log::Error("ranks: FILTER_RANK without its request is not sent");
        return;
    }
    if (RankProxy* proxy = RankProxy::Current()) proxy->sendFilterRank(*request);
}
