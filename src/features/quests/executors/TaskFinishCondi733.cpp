/*
 * Hands the whole task to the activity proxy, with para1 naming the activity; without a proxy
 * nothing happens.
 */
#include "features/quests/executors/TaskFinishCondi733.h"

#include "features/activity/QOVActivityProxy.h"

void TaskFinishCondi733::InitActions() { AddOwnAction(&TaskFinishCondi733::GotoActivityAction); }

void TaskFinishCondi733::GotoActivityAction() {
    if (QOVActivityProxy* activities = QOVActivityProxy::Current()) activities->GotoActivity(m_Task.para1);
}
