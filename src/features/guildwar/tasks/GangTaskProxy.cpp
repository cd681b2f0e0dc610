/*
 * Keeps the member's guild task state and talks to the server about it. SendToServerGetData loads
 * the static tables once through FirstUse and asks for the list. The answers come back through the
 * Receive methods, which write the public fields, and ReceiveStepCount closes a list by working
 * out the target and telling the window. Requests carry the guild id read from the role model at
 * the moment of sending.
 */
#include "features/guildwar/tasks/GangTaskProxy.h"

#include <algorithm>

#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/GameSystemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/guildwar/GuildTableText.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace {
void Send(std::int32_t id, const RequestList& values) {
    // With no network manager the request is dropped silently; nothing is queued for later.
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(id, values);
}
}  // namespace

GangTaskProxy::GangTaskProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

GangTaskProxy* GangTaskProxy::Current() { return host::Registered<GangTaskProxy>(); }

std::int32_t GangTaskProxy::GuildId() const {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without a role model the id is 0, and the requests are still sent with it.
    return role ? role->roleBaseInfo().guildId : 0;
}

void GangTaskProxy::FirstUse() {
    // Reset clears this flag, so the next list request reads the activity's limit again, while
    // task rows already loaded are kept.
    if (roleSet_) return;
    roleSet_ = true;
    if (m_gtpDic.empty())
        for (const GuildTaskPo& row : StaticDataManager::Instance().GetStaticData<GuildTaskPo>()) {
            const bool known = std::any_of(m_gtpDic.begin(), m_gtpDic.end(),
                                           [&row](const auto& entry) { return entry.first == row.id; });
            // The vector keeps table order, which a map keyed by id would lose; a repeated id
            // keeps its first row.
            if (!known) m_gtpDic.emplace_back(row.id, row);
            m_awardListDic[row.id] = StringUtil::Split(row.awardDes, '|');
        }
    if (const GameSystemPo* activity = StaticDataManager::Instance().GetStaticData<GameSystemPo>(kActivity))
        m_maxTime = activity->maxTimes;
    // Worked out again here because a completed count may have arrived before the limit was known:
    // limit 10 with 3 completed leaves 7.
    m_remainderNum = m_maxTime - m_completeCount;
}

void GangTaskProxy::SendToServerGetData(bool showTask) {
    FirstUse();
    // Remembered until the answer arrives: false refreshes the data without notifying the window.
    m_showTask = showTask;
    Send(ProtocolIn::CMD_GUILD_TASK_LIST, {GuildId()});
}

void GangTaskProxy::SendToDoTask(std::int32_t taskId) {
    Send(ProtocolIn::CMD_GUILD_ACCEPT_TASK, {GuildId(), taskId});
}
void GangTaskProxy::SendToGiveUpTask(std::int32_t taskId) {
    Send(ProtocolIn::CMD_GUILD_GIVEUP_TASK, {GuildId(), taskId});
}
void GangTaskProxy::SendToCompleteTask(std::int32_t taskId) {
    Send(ProtocolIn::CMD_GUILD_COMPLETE_TASK, {GuildId(), taskId});
}
void GangTaskProxy::SendToGetCurTaskInfo() { Send(ProtocolIn::CMD_GUILD_MEMBER_TASK, {}); }

void GangTaskProxy::ReceiveDataFromServer(std::int32_t id, std::int32_t value) { m_taskNums[id] = value; }

std::int32_t GangTaskProxy::StageTarget(const std::string& param, std::int32_t stage) {
    const std::vector<std::int32_t> targets = GuildTableText::Ints(param, '|', "SystemParam 143");
    if (targets.empty()) return 0;
    // Stages count from 1. With targets 10, 20 and 30, stage 2 gives 20, while stages 0 and 4 both
    // give 30.
    if (stage < 1 || static_cast<std::size_t>(stage) > targets.size()) return targets.back();
    return targets[stage - 1];
}

void GangTaskProxy::ReceiveStepCount(std::int32_t stepCount) {
    m_stepCount = stepCount;
    // Types without a received count start at 0; try_emplace leaves the received ones alone.
    for (const auto& [id, row] : m_gtpDic) m_taskNums.try_emplace(id, 0);
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(StaticTaskId);
    m_taskMaxNum = StageTarget(param ? param->param : std::string(), m_stepCount);
    if (m_showTask) NotifyFacade(NotificationConstant::FACTION_GANG_TASK_VALUE_RECEIVED);
}

void GangTaskProxy::ReceiveCurTaskInfo(std::int32_t curTaskId, std::int32_t getTaskTime,
                                       std::int32_t giveUpTaskTime, std::int32_t completeCount) {
    m_curTaskId = curTaskId;
    m_getTaskTime = getTaskTime;
    m_giveUpTaskTime = giveUpTaskTime;
    m_completeCount = completeCount;
    m_remainderNum = m_maxTime - completeCount;
}

void GangTaskProxy::ReceiveResult(std::int32_t result) {
    if (result == 1) {
        PopTips::ShowPopTips("已领取帮会任务，请前去完成!");
        host::UserLines::Say("guild tasks: a task taken");
        return;
    }
    const std::int64_t now = GameApp::getServerTime() / 1000;
    // Server time is divided down to seconds to match the give-up time. Given up 130 seconds ago
    // makes 2 whole minutes, so the tip says 3.
    const std::int64_t minutes = (now - m_giveUpTaskTime) / 60;
    // Both 0 and -1, the value set by Reset, stand for no give-up time.
    if (m_giveUpTaskTime != 0 && m_giveUpTaskTime != -1 && minutes < 6) {
        PopTips::ShowPopTips("你刚刚放弃了帮会任务，" + std::to_string(5 - minutes) + "分钟后才可接取");
        return;
    }
    PopTips::ShowPopTips("已经领取了帮会任务，请不要重复领取！");
}

void GangTaskProxy::Reset() {
    m_taskNums.clear();
    roleSet_ = false;
    m_stepCount = -1;
    m_taskMaxNum = -1;
    m_maxTime = -1;
    m_remainderNum = 10;
    m_curTaskId = -1;
    m_getTaskTime = -1;
    m_giveUpTaskTime = -1;
    m_completeCount = 0;
}
