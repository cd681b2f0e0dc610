// The team's behaviours over time and across players: handing over and applying for the lead, the
// leader marks on head bars, following the captain, the away state the server reports, automatic
// matching and robot team mates.

#include <algorithm>
#include <cmath>

#include "base/text/LocalizationText.h"
#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/GameConstants.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatVO.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/targets/InstanceAiPo.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/widgets/RichText.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;
// Names the follow prompt in both the open and the close notification, so the two have to keep
// using the same text.
constexpr const char* kLeaderFollowCaptain = "FollowCaptain";

void SendLeader(const ByteArray& message) { NetMgr::Instance().SendRequest(message); }

void Tip(const std::string& text) { PopTips::ShowPopTips(text); }

// Engine time in seconds, or 0 while no engine is running, so callers need no null check of their
// own.
float GameNow() {
    host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

// A line of the on-screen chat; the player reads it as the announcement.
void ShowOnScreen(const std::string& message) {
    ChatVO line;
    line.message = message;
    line.chatShowType = 2;
    NotifyFacade(N::CHAT_ON_SCREEN_SHOW, line);
    // The message is rich text with an escaped name, so the log line takes its plain form instead
    // of the markup.
    host::UserLines::Say("team: " + host::RichText(message, 0, 0).PlainText());
}

void AskHeroToCheckFollowing() { MessagerMgr::getInstance().sendMessage(MsgType::TEAM_FOLLOW_CAPTAIN); }

// Gives or takes the leader mark of a character in the world; characters not there are skipped.
void MarkLeader(std::int32_t uid, bool leader) {
    SceneController* controller = SceneController::instance();
    Character* character = controller ? controller->getCharacter(uid) : nullptr;
    if (!character || !character->characterVo) return;
    // The mark lives in two places: the character's own data and the icon on its head bar. The
    // data is set even when there is no bar to update.
    character->characterVo->isLeader = leader ? 1 : 0;
    if (CharacterInfoBar* bar = character->infoBar()) bar->setTeamIcon(leader);
}
}  // namespace

// Nothing changes locally here. The kept team gets its new captain in
// OnResponseTransferTeamLeader.
void TeamProxy::RequestTransferTeamLeader(std::int64_t id) {
    if (!OperationGuard()) return;
    SendLeader(ByteArray(ProtocolIn::CMD_ORGANIZE_TRANSFER_LEADER).WriteLong(id));
}

// Rebuilds the member list so that the new captain stands first and the others keep their order:
// with A, B, C and C as the target, the list becomes C, A, B.
void TeamProxy::OnResponseTransferTeamLeader(std::int64_t targetID) {
    if (!m_MyTeam) return;
    m_MyTeam->CaptainID = targetID;
    Member captain;
    std::vector<Member> others;
    for (const Member& member : m_MyTeam->Members) {
        // Assigned to each member in turn, so the former captain loses the flag in the same pass
        // that gives it to the new one.
        member->IsCaptain = member->RoleID == targetID;
        // Once a captain is found, a further record with the same role goes among the others, so
        // no record is dropped and the announcement is made once.
        if (!member->IsCaptain || captain) {
            others.push_back(member);
            continue;
        }
        captain = member;
        // The captain is the one being followed, so his own follow flag is cleared; if he is the
        // local player, the follow prompt is closed as well.
        member->IsFollow = false;
        ShowOnScreen(host::RichText::Escape(member->Name) + "成为了队长");
        if (member->IsSelf) NotifyFacade(N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW, {}, kLeaderFollowCaptain);
    }
    // When no member has the target's id, the list keeps its old order and nobody in it carries
    // the captain flag.
    if (captain) others.insert(others.begin(), captain);
    m_MyTeam->Members = std::move(others);
    // Sent after the list has been replaced, so a listener that reads the team finds the new
    // captain and the new order.
    NotifyFacade(N::OnUpdateMyTeamSVO);
    AskHeroToCheckFollowing();
}

// Touches the marks of characters in the scene, not m_MyTeam. Type 1 gives uid the mark, type 2
// moves it from uid to targetUid, and type 3 takes it from uid.
void TeamProxy::OnResponseChangeLeader(std::int32_t type, std::int32_t uid, std::int32_t targetUid) {
    switch (type) {
        case 1:
            MarkLeader(uid, true);
            break;
        case 2:
            MarkLeader(targetUid, true);
            // A uid below 1 stands for no former leader, so there is no mark to take away.
            if (uid >= 1) MarkLeader(uid, false);
            break;
        case 3:
            MarkLeader(uid, false);
            break;
        default:
            MarkLeader(0, false);
            break;
    }
}

void TeamProxy::RequestTeamChangeLeaderApply() {
    SendLeader(ByteArray(ProtocolIn::CMD_ORGANIZE_CHANGE_LEADER_APPLY));
}

// Codes 1 to 3 are answers that end in a tip. Other codes carry an application to decide on, which
// opens the dialog for the member with roleID.
void TeamProxy::OnResponseTeamChangeLeaderApply(std::int32_t errcode, std::int64_t roleID) {
    if (!m_MyTeam) return;
    switch (errcode) {
        case 3:
            Tip("申请已发送");
            return;
        case 2:
            Tip("60秒后队长无响应便会成为队长");
            return;
        case 1:
            Tip("已有队员申请，稍后重试");
            return;
        default:
            break;
    }
    const Member applicant = m_MyTeam->GetMember(roleID);
    if (!applicant) return;
    // Both choices hold the role id, not the member record, so the answer looks the applicant up
    // again when it is given.
    auto agree = [this, roleID] { RequestTeamChangeLeaderCallBack(1, roleID); };
    auto refuse = [this, roleID] { RequestTeamChangeLeaderCallBack(0, roleID); };
    // The second button carries the countdown, so its choice is the default: an active captain
    // refuses by waiting, an idle one agrees.
    const bool active = GetCurrentLeaveStateSetting() == 1;
    const std::string message = host::RichText::Escape(applicant->Name) + "申请成为队长，是否同意？";
    if (active) {
        MessageBox::Show("", message, agree, MessageBoxStyleType::OK_CANCLE_SPECIAL_0, refuse, refuse,
                         kLeaderApplySeconds, "确定", "取消", CanvasLayerOption::Overlay, false);
    } else {
        // Callbacks and captions are swapped together, so the button reading 确定 still agrees and
        // the one reading 取消 still refuses; changing one without the other would reverse the
        // captain's answer.
        MessageBox::Show("", message, refuse, MessageBoxStyleType::OK_CANCLE_SPECIAL_0, agree, agree,
                         kLeaderApplySeconds, "取消", "确定", CanvasLayerOption::Overlay, false);
    }
}

// The applicant may leave or go offline while the dialog is open, so both are tested at the moment
// of the answer, and either one ends in a tip with nothing sent.
void TeamProxy::RequestTeamChangeLeaderCallBack(std::int32_t state, std::int64_t roleID) {
    if (!m_MyTeam) return;
    const Member member = m_MyTeam->GetMember(roleID);
    if (!member) {
        Tip("该玩家已离队");
        return;
    }
    if (!member->IsOnLine) {
        Tip("该玩家已离线");
        return;
    }
    // The message holds just the decision, 1 to agree or 0 to refuse; roleID serves the local
    // checks above.
    SendLeader(ByteArray(ProtocolIn::CMD_ORGANIZE_CHANGE_LEADER).WriteInt(state));
}

void TeamProxy::OnResponseTeamChangeLeaderCallBack(std::int32_t rst) {
    if (rst == 1) Tip("队长同意你的申请");
    if (rst == 0) Tip("队长拒绝你的申请");
}

// Sends the same command and the same byte 1 as RequestTeamAcceptFollow does for starting to
// follow, but opens no follow prompt.
void TeamProxy::RequestTeamInviteFollow(std::int32_t teamID) {
    if (!TeamFollowEnable()) {
        Tip(LocalizationText::GetText("Team_wfgs"));
        return;
    }
    SendLeader(ByteArray(ProtocolIn::CMD_ORGANIZE_FOLLOW).WriteByte(1).WriteInt(teamID));
}

void TeamProxy::RequestTeamAcceptFollow(std::uint8_t type, std::int32_t teamID) {
    // The scene's refusal concerns starting to follow; the chat bar, the main screen and the
    // teleport stop following precisely where following is not allowed.
    if (type == 1 && !TeamFollowEnable()) {
        Tip(LocalizationText::GetText("Team_wfgs"));
        return;
    }
    // The tip and the prompt below follow at once, without waiting for a reply; the member's
    // IsFollow is not touched here.
    SendLeader(ByteArray(ProtocolIn::CMD_ORGANIZE_FOLLOW).WriteByte(type).WriteInt(teamID));
    if (type == 1) {
        Tip("正在跟随队长");
        NotifyFacade(N::SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW, {}, kLeaderFollowCaptain);
    } else {
        Tip("跟随状态已取消");
        NotifyFacade(N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW, {}, kLeaderFollowCaptain);
    }
}

void TeamProxy::OnResponseTeamFollow(std::int32_t) {
    if (!m_MyTeam) return;
    // Searches by hand because GetSelfMember throws when the player is not in the list, while here
    // that case simply shows no invitation.
    const auto self = std::find_if(m_MyTeam->Members.begin(), m_MyTeam->Members.end(),
                                   [](const Member& member) { return member->IsSelf; });
    if (self == m_MyTeam->Members.end() || (*self)->IsFollow) return;
    MessageBox::Show(
        "", "队长发起了跟随邀请，是否跟随？",
        [this] {
            // The team is read when the button is pressed, since the player may have left it, or
            // joined another, while the dialog was open.
            if (m_MyTeam) RequestTeamAcceptFollow(1, m_MyTeam->ID);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay,
        false);
}

void TeamProxy::OnResponseTeamRoleLeaveState(std::int32_t result, std::int64_t roleID) {
    const Member member = m_MyTeam ? m_MyTeam->GetMember(roleID) : nullptr;
    if (!member) return;
    // The result is inverted: 0 means the member is away, any other value that he is back.
    member->IsLeave = result == 0;
    NotifyFacade(N::OnUpdateMyTeamSVO);
}

// For a player looking for a team: the target comes from the filter of the team list, and 0, no
// particular target, cannot be matched automatically.
void TeamProxy::ChangeTeamTargetAutoState(bool isAuto) {
    const std::int32_t target = m_FilterAllTeamSelectVO->TargetID;
    if (target == 0) {
        Tip(LocalizationText::GetText("Team_dqmsxbkszpp"));
        return;
    }
    RequestRoleAutoMatchTeam(target, isAuto ? 1 : 0);
}

void TeamProxy::ChangTeamTargetAutoStateFromRole(bool isAuto) {
    if (m_MyTeamSelectVO->TargetID == 0) {
        Tip(LocalizationText::GetText("Team_dqmsxbkszpp"));
        return;
    }
    // The chosen target is just a precondition here. The message identifies the team by its id and
    // does not carry the target.
    if (m_MyTeam) RequestTeamAutoMatchPlayer(m_MyTeam->ID, isAuto ? 1 : 0);
}

void TeamProxy::RequestRoleAutoMatchTeam(std::int32_t targetID, std::int32_t isAuto) {
    // Captures its values by copy, because the confirmation dialog may run it after this method
    // has returned.
    auto send = [=] {
        SendLeader(ByteArray(ProtocolIn::CMD_ORGANIZE_ROLE_AUTO).WriteInt(targetID).WriteInt(isAuto));
    };
    if (IsBattleMatching()) return ConfirmBattleMatching(send);
    if (OperationGuard()) send();
}

void TeamProxy::RequestTeamAutoMatchPlayer(std::int32_t teamID, std::int32_t isAuto) {
    auto send = [=] {
        SendLeader(ByteArray(ProtocolIn::CMD_ORGANIZE_AUTO).WriteInt(teamID).WriteInt(isAuto));
    };
    if (IsBattleMatching()) return ConfirmBattleMatching(send);
    if (OperationGuard()) send();
}

// The value is stored before the notification, so listeners reading it back get the new state.
void TeamProxy::UpdateRoleAutoMatch(std::int32_t isAuto) {
    m_RoleAutoMatch = isAuto;
    NotifyFacade(N::UPDATE_TEAM_ROLEMATCHAUTO);
}

void TeamProxy::OnResponseTeamRoleAutoMatch(std::int32_t, std::int32_t isAuto) {
    UpdateRoleAutoMatch(isAuto);
}

// A target can be filled with robots exactly when it has an InstanceAiPo row.
bool TeamProxy::CanCallRobotTeamTarget(std::int32_t teamTarget) {
    return StaticDataManager::Instance().HasStaticData<InstanceAiPo>(teamTarget);
}

void TeamProxy::RequestCallRobot() {
    const float now = GameNow();
    if (now < m_CallRobotCD + kCallRobotSeconds) {
        // The remaining time is cut to whole seconds: 4.7 seconds left reads as 4, and during the
        // last second the tip shows 0 while the call is still refused.
        const auto left = static_cast<std::int32_t>(std::trunc(m_CallRobotCD + kCallRobotSeconds - now));
        Tip("操作频繁，请稍候(剩余" + std::to_string(left) + "秒)");
        return;
    }
    // The wait starts with the request itself, whatever the server answers. Refused calls return
    // earlier and so do not extend it.
    m_CallRobotCD = now;
    Tip("匹配人机中");
    SendLeader(ByteArray(ProtocolIn::CMD_ORGANIZE_ROBOT_ROLE));
}
