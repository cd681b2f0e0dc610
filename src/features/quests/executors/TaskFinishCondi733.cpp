#include "features/quests/executors/TaskFinishCondi733.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "features/quests/TaskNeighbours.h"

void TaskFinishCondi733::InitActions() { AddOwnAction(&TaskFinishCondi733::GotoActivityAction); }

void TaskFinishCondi733::GotoActivityAction() {
    const auto& go = TaskNeighbours::Instance().gotoActivity;
    if (go) {
        go(m_Task.para1);
    } else {
        DebugUtil::log("no activity hall to lead to activity " + std::to_string(m_Task.para1),
                       DebugUtil::WARNING);
    }
}
