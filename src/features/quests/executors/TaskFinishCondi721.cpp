/*
 * Queues one step of its own, which opens the social window with a default FocusParameter,
 * provided a NoviceProxy exists and CheckIsDone(141) holds; otherwise it does nothing.
 */
#include "features/quests/executors/TaskFinishCondi721.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/friends/FocusParameter.h"
#include "settings/novice/NoviceProxy.h"

void TaskFinishCondi721::InitActions() { AddOwnAction(&TaskFinishCondi721::OpenFriendPanelAction); }

void TaskFinishCondi721::OpenFriendPanelAction() {
    NoviceProxy* novice = NoviceProxy::Current();
    if (novice && novice->CheckIsDone(141))
        NotifyFacade(NotificationConstant::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
}
