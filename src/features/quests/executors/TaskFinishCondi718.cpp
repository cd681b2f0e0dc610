/*
 * Queues one step of its own, which opens the guild create page if a NoviceProxy exists and
 * CheckIsDone(161) holds, and otherwise does nothing.
 */
#include "features/quests/executors/TaskFinishCondi718.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "settings/novice/NoviceProxy.h"

void TaskFinishCondi718::InitActions() { AddOwnAction(&TaskFinishCondi718::OpenGuildPanelAction); }

void TaskFinishCondi718::OpenGuildPanelAction() {
    NoviceProxy* novice = NoviceProxy::Current();
    if (novice && novice->CheckIsDone(161)) NotifyFacade(NotificationConstant::GANG_VIEW_OPEN_CREATE_UI);
}
