/*
 * Queues one step that asks for the activity hall with argument 4; the step neither reports nor
 * ends itself.
 */
#include "features/quests/executors/TaskFinishCondi736.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"

void TaskFinishCondi736::InitActions() { AddOwnAction(&TaskFinishCondi736::OpenBeastFightPanelAction); }

void TaskFinishCondi736::OpenBeastFightPanelAction() {
    NotifyFacade(NotificationConstant::UI_ACTIVITYHALLVIEW_OPEN, std::int32_t{4});
}
