/*
 * Opens the photo window first and keeps the server report queued as the second step.
 */
#include "features/quests/executors/TaskFinishCondi742.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"

void TaskFinishCondi742::InitActions() {
    // OpenTakephotoAction does not end its own step; the run has to be moved on from elsewhere.
    AddOwnAction(&TaskFinishCondi742::OpenTakephotoAction);
    AddAction(&NewTaskFinishCondi::NotifyServerTaskFinishAction);
}

void TaskFinishCondi742::OpenTakephotoAction() {
    // The photo window's normal opening mode.
    NotifyFacade(NotificationConstant::OPEN_TAKE_PHOTOPANEL, std::int32_t{0});
}
