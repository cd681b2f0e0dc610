/*
 * Builds one of three step lists from para2, each ending in a walk to the target and a collection.
 * The collection step starts a routine held in m_Cor, which reports, waits a frame and then ends
 * the step through EndCollectDone. Destory stops a routine that is still running.
 */
#include "features/quests/executors/TaskFinishCondi748.h"

#include <stdexcept>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewMonsterPo.h"
#include "features/chat/ChatMarkup.h"
#include "features/chat/ChatProxy.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/model/NewTaskProxy.h"
#include "role/RoleInfoProxy.h"

namespace {

// Ownership is weak, so the routine does not keep the executor alive, and it checks after each
// wait that the executor is still current.
host::Task EndCollectRoutine(std::weak_ptr<NewTaskFinishCondi> owner) {
    co_await host::WaitForEndOfFrame{};
    if (!NewTaskFinishCondi::IsStillCurrent(owner)) co_return;
    owner.lock()->ReportCondition();
    co_await host::WaitForEndOfFrame{};
    // The strong reference is taken before the check and keeps the object alive through
    // EndCollectDone; the cast holds because only TaskFinishCondi748 starts this routine.
    const std::shared_ptr<NewTaskFinishCondi> held = owner.lock();
    if (!NewTaskFinishCondi::IsStillCurrent(owner)) co_return;
    static_cast<TaskFinishCondi748&>(*held).EndCollectDone();
}

}  // namespace

void TaskFinishCondi748::InitActions() {
    // One walk and one collection are queued per required count: taskCondtionNum 3 gives six
    // steps, 0 gives none. Any para2 other than "0", "1" or "2" also leaves the list empty.
    if (m_Task.para2 == "0") {
        for (std::int32_t i = 0; i < m_Task.taskCondtionNum; ++i) {
            AddAction(&NewTaskFinishCondi::Run2CollectAction);
            AddOwnAction(&TaskFinishCondi748::EndCollectAction);
        }
    } else if (m_Task.para2 == "1") {
        AddAction(&NewTaskFinishCondi::Run2NpcAction);
        AddOwnAction(&TaskFinishCondi748::OpenTaskQuickUseAction);
        AddAction(&NewTaskFinishCondi::Run2CollectAction);
        AddOwnAction(&TaskFinishCondi748::EndCollectAction);
    } else if (m_Task.para2 == "2") {
        AddAction(&NewTaskFinishCondi::Run2NpcAction);
        AddOwnAction(&TaskFinishCondi748::ShowChatMsgAction);
        AddAction(&NewTaskFinishCondi::Run2CollectAction);
        AddOwnAction(&TaskFinishCondi748::EndCollectAction);
    }
}

void TaskFinishCondi748::Run2NpcAction() {
    if (m_Task.para1 == 0) throw std::runtime_error("策划检查配置！Task para1 0");
    const NewMonsterPo* npc = NewTaskProxy::GetNpcDataByNpcID(m_Task.para1);
    if (!npc)
        throw std::runtime_error("任务ID：" + std::to_string(GetTaskID()) + " 的参数1： " +
                                 std::to_string(m_Task.para1) + " 配置的npc 在monster表里不存在！");
    // Automatic battle is stopped before the walk is scheduled.
    StopAutoFight();
    WalkLater(2, npc->sceneId, npc->id, 0, std::string(), false, 0);
}

void TaskFinishCondi748::OpenTaskQuickUseAction() {
    NotifyFacade(NotificationConstant::OPEN_TASKQUICKUSEPANEL, m_Task);
}

std::string TaskFinishCondi748::RecruitLine(const std::string& guildName) {
    // Only the guild name is escaped; the fixed text follows it as is.
    return ChatMarkup::EscapeTyped(guildName) + "收长期活跃玩家。一起开心游戏！福利多多，快来加入吧。";
}

void TaskFinishCondi748::ShowChatMsgAction() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::string line = RecruitLine(role ? role->roleBaseInfo().guild : std::string());
    // Without a chat proxy nothing is sent, yet the step still ends, so the collection can follow.
    if (ChatProxy* chat = ChatProxy::Current()) chat->sendChat(line, 1015, true, 0, false);
    TerminateCurrentAction();
}

void TaskFinishCondi748::EndCollectAction() {
    // A repeated call while the routine runs is ignored, which keeps it to one report per
    // collection.
    if (m_Cor) return;
    m_Cor = StartQuestRoutine(EndCollectRoutine(Weak()));
}

void TaskFinishCondi748::EndCollectDone() {
    // Cleared before the step ends, because the next EndCollectAction returns early while m_Cor is
    // set.
    m_Cor.reset();
    TerminateCurrentAction();
}

void TaskFinishCondi748::Destory() {
    if (m_Cor) {
        StopQuestRoutine(*m_Cor);
        m_Cor.reset();
    }
    NewTaskFinishCondi::Destory();
}
