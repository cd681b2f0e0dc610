/*
 * Walks to the NPC and opens the dialog of endNpcId; the override ends the action itself and sends
 * no report.
 */
#include "features/quests/executors/TaskFinishCondi740.h"

void TaskFinishCondi740::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddAction(&NewTaskFinishCondi::ShowDialogsByNpcAction);
}

void TaskFinishCondi740::ShowDialogsByNpcAction() {
    const std::int32_t npc = m_Task.endNpcId;
    OpenNpcDialog(npc);
    TerminateCurrentAction();
}
