/*
 * Walks to the NPC, hands the task to the quiz window and keeps the server report queued behind
 * it.
 */
#include "features/quests/executors/TaskFinishCondi761.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"

void TaskFinishCondi761::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddOwnAction(&TaskFinishCondi761::ShowQuestAction);
    AddAction(&NewTaskFinishCondi::NotifyServerTaskFinishAction);
}

void TaskFinishCondi761::ShowQuestAction() {
    // The step stays open after this call.
    NotifyFacade(NotificationConstant::OPEN_QUESTLOCALPANEL, m_Task);
}
