/*
 * Shows a tip in a first step that does not move on by itself; the second reports, then ends the
 * executor.
 */
#include "features/quests/executors/TaskFinishCondi729.h"

#include "base/text/FloatingTip.h"

void TaskFinishCondi729::InitActions() {
    AddOwnAction(&TaskFinishCondi729::WaitJumpAction);
    AddOwnAction(&TaskFinishCondi729::UseJumpfly4Action);
}

void TaskFinishCondi729::WaitJumpAction() { FloatingTip::Show("请施展四段轻功"); }

void TaskFinishCondi729::UseJumpfly4Action() {
    ReportCondition();
    TerminateCurrentAction();
}
