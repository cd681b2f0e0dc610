/*
 * Resolves an NPC id to its table row and derives the menu kind, task id, activity and team checks
 * from it. NpcPO is the base of this: it looks the row up on each call and throws on a missing row
 * or kind, so the methods built on it can throw too. The team check reads the current TeamProxy
 * and explains a refusal by a tip. The static helpers need no NPC.
 */
#include "features/quests/OpenNpcDialogVO.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/SystemParamPo.h"
#include "features/quests/npc/NpcMenuText.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/model/TeamSVO.h"
#include "features/team/platform/TeamPlatPanel.h"
#include "host/log/Log.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

const NewMonsterPo& OpenNpcDialogVO::NpcPO() const {
    const NewMonsterPo* row = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(NpcId);
    if (!row) throw std::runtime_error("NpcId 在配置表中不存在！策划检查 " + std::to_string(NpcId));
    if (row->function.empty() || row->function == "0")
        throw std::runtime_error("Npc对话菜单有误！检查Npc " + std::to_string(NpcId) + " function " +
                                 row->function);
    return *row;
}

std::int32_t OpenNpcDialogVO::Kind() const {
    const NewMonsterPo& row = NpcPO();
    // A function text that is not a number gives kind 0 instead of an exception; empty and "0"
    // were already refused by NpcPO.
    return NpcMenuText::Int(row.function).value_or(0);
}

std::int32_t OpenNpcDialogVO::StateTaskID() const {
    const std::int32_t kind = Kind();
    if (kind == static_cast<std::int32_t>(OpenNpcDialogMenu::ExamRetrialMember)) return -2;
    if (kind == static_cast<std::int32_t>(OpenNpcDialogMenu::ShiMen)) return 0;
    return -1;
}

std::int32_t OpenNpcDialogVO::AID() const { return NpcPO().gameSystemId; }

std::optional<OpenNpcDialogVO> OpenNpcDialogVO::CreateByFunctionId(OpenNpcDialogMenu functionId) {
    for (const NewMonsterPo& row : StaticDataManager::Instance().GetStaticData<NewMonsterPo>()) {
        // Reads the column directly instead of through NpcPO, so a row without a kind is passed
        // over and does not throw: an empty optional never equals a number.
        if (NpcMenuText::Int(row.function) == static_cast<std::int32_t>(functionId))
            return OpenNpcDialogVO(row.id, 0);
    }
    return std::nullopt;
}

bool OpenNpcDialogVO::IsWuXianHuiLang() {
    const std::optional<ScenePo>& scene = SceneController::curScenePo;
    if (!scene) return false;
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(302);
    if (!param) return false;
    for (const std::string& piece : StringUtil::Split(param->param, '|')) {
        if (!piece.empty() && NpcMenuText::Int(piece) == scene->id) return true;
    }
    return false;
}

void OpenNpcDialogVO::CloseNpcDialog() { NotifyFacade(N::CLOSE_NPCDIALOGPANEL); }

// The checks go from team to captain to offline members to head count and stop at the first
// refusal, so one call shows at most one tip.
bool OpenNpcDialogVO::IsFitTeamEnterCondition() const {
    const TeamProxy* team = TeamProxy::Current();
    if (!team || !team->HasMyTeam()) {
        PopTips::ShowPopTips(LocalizationText::GetText("Activity_chdxyzdjx"));
        return false;
    }
    const TeamSVO& mine = *team->GetMyTeam();
    const TeamSVO::Member self = mine.GetSelfMember();
    if (!self || !self->IsCaptain) {
        PopTips::ShowPopTips(LocalizationText::GetText("只有队长才有权限"));
        return false;
    }
    const std::vector<TeamSVO::Member> offline = mine.GetOffLineMembers();
    if (!offline.empty()) {
        // Names the first offline member only; a null entry still refuses, with an empty name.
        PopTips::ShowPopTips((offline.front() ? offline.front()->Name : std::string()) +
                             "不在线，无法开启副本！");
        return false;
    }
    const NewMonsterPo& row = NpcPO();
    // The head count matters only when the activity asks for two or more. With needPlayerNum 3 a
    // team of 2 is refused and a team of 3 passes; an id below 1 or a missing activity row lets
    // the team pass.
    if (row.gameSystemId < 1) return true;
    const GameSystemPo* activity =
        StaticDataManager::Instance().GetStaticData<GameSystemPo>(row.gameSystemId);
    if (!activity || activity->needPlayerNum < 2) return true;
    if (static_cast<std::int32_t>(mine.Members.size()) >= activity->needPlayerNum) return true;
    PopTips::ShowPopTips(NpcMenuText::Format(LocalizationText::GetText("Activity_dwrsbznr"),
                                             {std::to_string(activity->needPlayerNum)}));
    return false;
}

void OpenNpcDialogVO::QuickTeamAction() const {
    const GameSystemPo* activity =
        StaticDataManager::Instance().GetStaticData<GameSystemPo>(NpcPO().gameSystemId);
    // A missing row throws here although IsFitTeamEnterCondition lets it pass: without it there is
    // no teamTarget to open.
    if (!activity) throw std::runtime_error("快速组队活动ID有误");
    TeamPlatPanel::QuickTeamAction(activity->teamTarget);
}
