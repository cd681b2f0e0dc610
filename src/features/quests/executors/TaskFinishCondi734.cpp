/*
 * Walks to the NPC, then opens a dialog through this class's override, which virtual dispatch
 * reaches from the base pointer.
 */
#include "features/quests/executors/TaskFinishCondi734.h"

void TaskFinishCondi734::InitActions() {
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddAction(&NewTaskFinishCondi::ShowDialogsByNpcAction);
}

void TaskFinishCondi734::ShowDialogsByNpcAction() {
    const std::int32_t npc = m_Task.endNpcId;
    OpenNpcDialog(npc);
    TerminateCurrentAction();
}
