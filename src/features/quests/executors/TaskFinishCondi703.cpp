/*
 * Gates a hand-in on the bag count: with enough items the first step completes itself and the walk
 * follows, otherwise it stays current and asks for the view of ways to get them.
 */
#include "features/quests/executors/TaskFinishCondi703.h"

#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/model/NewTaskProxy.h"

void TaskFinishCondi703::InitActions() {
    AddOwnAction(&TaskFinishCondi703::CheckEnoughItemAction);
    AddAction(&NewTaskFinishCondi::Run2NpcAction);
    AddOwnAction(&TaskFinishCondi703::OpenSubmitPanelAction);
    AddOwnAction(&TaskFinishCondi703::SubmitItemAction);
}

bool TaskFinishCondi703::HasEnoughItems() const {
    const auto& held = TaskSeams::Instance().bagItemNum;
    // Reaching the target exactly is enough: for a target of 5, holding 5 passes and 4 does not.
    return held(m_Task.para1) >= m_Task.taskCondtionNum;
}

void TaskFinishCondi703::CheckEnoughItemAction() {
    if (HasEnoughItems()) {
        TerminateCurrentAction();
        return;
    }
    NotifyFacade(NotificationConstant::SHOW_GET_WAY_VIEW,
                 std::vector<std::int32_t>{m_Task.para1, m_Task.taskCondtionNum});
}

void TaskFinishCondi703::OpenSubmitPanelAction() {
    NotifyFacade(NotificationConstant::OPEN_SUBMITITEMPANEL, m_Task);
}

void TaskFinishCondi703::SubmitItemAction() {
    // The request goes out first, because terminating this last step takes the executor out of the
    // registry.
    if (NewTaskProxy* proxy = NewTaskProxy::Current()) proxy->RequestTaskSubmit(GetTaskID());
    TerminateCurrentAction();
}
