/*
 * Runs one step with two outcomes: the first held task of type Shi is started through the proxy,
 * or, when none is held, the player's clan selects the NPC to run to from system parameter 123.
 */
#include "features/quests/executors/TaskFinishCondi719.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/executors/TaskRowTexts.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/model/TaskParams.h"
#include "role/RoleInfoProxy.h"

void TaskFinishCondi719::InitActions() { AddOwnAction(&TaskFinishCondi719::GotoActivityAction); }

void TaskFinishCondi719::GotoActivityAction() {
    NewTaskProxy* proxy = NewTaskProxy::Current();
    if (!proxy) return;
    const std::vector<IQuestTask*> sect = proxy->GetITriggerTasksByTaskType(TaskType::Shi);
    if (!sect.empty()) {
        proxy->StartTriggerTaskItemImpl(*sect.front(), true);
        return;
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // A missing role proxy counts as clan 0, which the check below rejects before clan - 1 could
    // go negative.
    const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
    if (clan < 1)
        throw std::runtime_error("任务ID:" + std::to_string(GetTaskID()) + " 职业" + std::to_string(clan));
    // Clans count from 1 and the list from 0, so clan 3 reads index 2.
    const std::int32_t npc = TaskRowTexts::IntAt(GetTaskID(), "系统参数123", TaskParams::Text(123), '|',
                                                 static_cast<std::size_t>(clan - 1));
    NotifyFacade(NotificationConstant::START_RUN2NPC_AND_DOING_ACITVITY, OpenNpcDialogVO(npc, 0));
}
