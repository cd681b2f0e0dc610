// The team requests with their guards: battle-matching confirmation, the scene's refusal of team
// operations, the leave dialog and the captain-only dungeon entry.

#include <algorithm>

#include "base/text/LocalizationText.h"
#include "combat/entity/CharacterWrap.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/team/TeamSeams.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/RichText.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLiteSeams.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;

void SendRequests(const ByteArray& message) { NetMgr::Instance().SendRequest(message); }
// Returns the message by value so that the fields can be chained onto it; they go out in the order
// they are written.
ByteArray RequestOf(int id) { return ByteArray(id); }
}  // namespace

// Runs send at once when no battle matching is under way. Otherwise the player is asked first, and
// without a confirmation neither the cancellation nor the request happens.
void TeamProxy::ConfirmBattleMatching(std::function<void()> send) {
    if (!IsBattleMatching()) {
        send();
        return;
    }
    // The dialog's callback owns a copy of send, so the action outlives the caller that built it.
    MessageBox::Show(
        LocalizationText::GetText("Activity_ts"), LocalizationText::GetText("Team_nsfzdppztjxzdcz"),
        [this, send] {
            // The matching is cancelled before the request goes out, so the request follows the
            // cancellation.
            SendBattleCancelMatchingCMD();
            send();
        },
        MessageBoxStyleType::OK_CANCLE, {}, {}, 0, {}, {}, CanvasLayerOption::Overlay, false);
}

// More than a query: a refusal also shows the tip, so callers just return, and calling it merely
// to test a condition would put a message on screen.
bool TeamProxy::OperationGuard() const {
    if (TeamOperationEnable()) return true;
    PopTips::ShowPopTips(LocalizationText::GetText("Team_wfcz"));
    return false;
}

void TeamProxy::SendBattleCancelMatchingCMD() { TeamSeams::Instance().cancelBattleMatching(); }

// The first number of this list command selects the kind of list: -1 asks for all teams, 0 for
// nearby ones, another value for the teams of that target.
void TeamProxy::RequestAllTeamList() { SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_LIST).WriteInt(-1)); }
void TeamProxy::RequestNearbyTeamList() {
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_LIST).WriteInt(0));
}
// A targetID of 0 or -1 gives the same message as the nearby or the full request, so pass a real
// target here.
void TeamProxy::RequestTeamListByTargetID(std::int32_t targetID) {
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_LIST).WriteInt(targetID));
}
// Uses the same command with four numbers instead of one. The degree comes before the levels here,
// whereas creating a team or setting its target writes it after them; as all are 32-bit integers,
// the compiler would not notice a swap.
void TeamProxy::RequestTeamListByTypeID(std::int32_t id, std::int32_t degree, std::int32_t minLv,
                                        std::int32_t maxLv) {
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_LIST)
                     .WriteInt(id)
                     .WriteInt(degree)
                     .WriteInt(minLv)
                     .WriteInt(maxLv));
}
void TeamProxy::RequestNearbyPlayers() { SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_NEARBY_ROLE)); }

void TeamProxy::RequestCreateATeam(std::int32_t targetID, std::int32_t minLv, std::int32_t maxLv,
                                   std::int32_t degree) {
    // Built once and used on both paths, directly after the guard or later from the matching
    // dialog, so it copies its arguments.
    auto send = [=] {
        SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_CREATE)
                         .WriteInt(targetID)
                         .WriteInt(minLv)
                         .WriteInt(maxLv)
                         .WriteInt(degree));
    };
    if (IsBattleMatching()) return ConfirmBattleMatching(send);
    if (OperationGuard()) send();
}

void TeamProxy::RequestApply(std::int32_t teamID, std::int64_t roleID) {
    auto send = [this, teamID, roleID] {
        // The team is remembered as applied to inside send, so declining the dialog or failing the
        // guard leaves no mark. Being a set, it takes a repeated application without a second
        // entry.
        m_HashSetAppliedTeamID.insert(teamID);
        SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_APPLY).WriteInt(teamID).WriteLong(roleID));
        // Follows the insertion, so views that refresh on it already find the team among those
        // applied to.
        NotifyFacade(N::UPDATE_APPLIEDTEAM_CHANGE);
    };
    if (IsBattleMatching()) return ConfirmBattleMatching(send);
    if (OperationGuard()) send();
}

void TeamProxy::RequestGetApplyList(std::int32_t teamID) {
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_APPLY_LIST).WriteInt(teamID));
}

// Shares its command with RequestAcceptInvite. The third field tells them apart, 1 for an
// application and 2 for an invitation, and the last one is 0 here because nobody invited.
void TeamProxy::RequestAcceptApply(std::int32_t teamID, std::int64_t roleID) {
    if (!OperationGuard()) return;
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_ACCEPT)
                     .WriteInt(teamID)
                     .WriteLong(roleID)
                     .WriteInt(1)
                     .WriteLong(0));
}

// Here the last field names the inviter, and the kind is 2.
void TeamProxy::RequestAcceptInvite(std::int32_t teamID, std::int64_t roleID, std::int64_t inviterID) {
    if (!OperationGuard()) return;
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_ACCEPT)
                     .WriteInt(teamID)
                     .WriteLong(roleID)
                     .WriteInt(2)
                     .WriteLong(inviterID));
}

void TeamProxy::RequestInvite(std::int32_t teamID, const TeamMemberSVO& member) {
    // Id and name are copied out of the record because the invitation may be sent from a dialog,
    // when the caller's reference may no longer be valid.
    const std::int64_t roleID = member.RoleID;
    const std::string name = member.Name;
    auto invite = [this, teamID, roleID, name] { RequestInvite(teamID, roleID, name); };
    if (IsBattleMatching()) {
        // The confirmed invite tests everything again.
        MessageBox::Show(
            LocalizationText::GetText("Activity_ts"), LocalizationText::GetText("Team_nsfzdppztjxzdcz"),
            [this, invite] {
                SendBattleCancelMatchingCMD();
                // Goes to the overload taking a role id, which repeats the membership, matching
                // and guard checks, since things may have changed while the dialog was open.
                invite();
            },
            MessageBoxStyleType::OK_CANCLE, {}, {}, 0, {}, {}, CanvasLayerOption::Overlay, false);
        return;
    }
    if (OperationGuard()) invite();
}

void TeamProxy::RequestInvite(std::int32_t teamID, std::int64_t roleID, const std::string&) {
    // Looks for the player in the local team alone; a player in some other team passes this check,
    // and so does everyone when there is no local team.
    if (m_MyTeam && m_MyTeam->HasMemberRoleID(roleID)) {
        PopTips::ShowPopTips("对方已有队伍");
        return;
    }
    auto send = [=] {
        SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_INVITE).WriteInt(teamID).WriteLong(roleID));
    };
    if (IsBattleMatching()) return ConfirmBattleMatching(send);
    if (OperationGuard()) send();
}

// The bride and groom of a running wedding parade cannot leave by any path; the parade tips why.
void TeamProxy::RequestLeaveTeam(std::int32_t teamID, std::int64_t roleID, bool isForce) {
    // Stands before both the guard and the isForce branch, so a forced leave is stopped by it too.
    // The argument true asks for the tip.
    if (KitLiteSeams::Instance().isMarryMajorCharacterDemenstrationCheck(true)) return;
    if (!OperationGuard()) return;
    // Force skips the question to the player, not the two checks above.
    if (isForce) {
        LeaveStep(teamID, roleID);
        return;
    }
    MessageBox::Show(
        "", "是否确定离开队伍？", [this, teamID, roleID] { LeaveStep(teamID, roleID); },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay,
        false);
}

// Shared by the forced and the confirmed leave. It sends the request and then clears the hero's
// target without waiting for the server's reply.
void TeamProxy::LeaveStep(std::int32_t teamID, std::int64_t roleID) {
    // The second field gives the reason: 1 for leaving by oneself, 2 for being removed by
    // RequestKickLeaveTeam.
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_LEAVE).WriteInt(teamID).WriteInt(1).WriteLong(roleID));
    SceneController* controller = SceneController::instance();
    Hero* hero = controller ? controller->hero() : nullptr;
    // The scene, the hero or the wrap may be absent, or the wrap may be of another kind; in each
    // case the target step is skipped and the leave request still stands.
    if (auto* wrap = hero ? dynamic_cast<CharacterWrap*>(hero->characterWrap.Get()) : nullptr)
        wrap->CleartTarget(0);
}

void TeamProxy::RequestKickLeaveTeam(std::int32_t teamID, std::int64_t roleID) {
    if (!OperationGuard()) return;
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_LEAVE).WriteInt(teamID).WriteInt(2).WriteLong(roleID));
    // The lookup just supplies the name for the tip. The request has already gone out, even when
    // the kept team has no such member.
    if (const Member member = m_MyTeam ? m_MyTeam->GetMember(roleID) : nullptr)
        PopTips::ShowPopTips("请离队员" + host::RichText::Escape(member->Name));
}

// Field order is team, target, lowest level, highest level, degree: the order of
// RequestCreateATeam with the team id put in front.
void TeamProxy::RequestSetTeamTarget(std::int32_t teamID, std::int32_t targetID, std::int32_t minLv,
                                     std::int32_t maxLv, std::int32_t degree) {
    if (!OperationGuard()) return;
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_SET)
                     .WriteInt(teamID)
                     .WriteInt(targetID)
                     .WriteInt(minLv)
                     .WriteInt(maxLv)
                     .WriteInt(degree));
}

void TeamProxy::RequestGetRoleListFriendOrGuild(std::int32_t type) {
    if (!OperationGuard()) return;
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_GETROLELIST).WriteInt(type));
}

void TeamProxy::RequestQueryRoleTeamID(std::int64_t targetID) {
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_REQUEST_TEAMID).WriteLong(targetID));
}

// An empty list sends nothing, as the loop body is not entered.
void TeamProxy::RequestTeamClearApply(const std::vector<std::int64_t>& ids) {
    // Applicants gather without bound, but the count is one byte: a longer list goes out in
    // several messages rather than with a wrapped count.
    for (std::size_t start = 0; start < ids.size(); start += kMaxClearIds) {
        // The last message takes what is left. If the limit were 100, 250 ids would go out as 100,
        // 100 and 50.
        const std::size_t count = std::min(kMaxClearIds, ids.size() - start);
        ByteArray message = RequestOf(ProtocolIn::CMD_ORGANIZE_CLEAR_APPLY);
        // The count has to match the number of ids written after it, and it fits the byte only
        // while kMaxClearIds is at most 255.
        message.WriteByte(static_cast<std::uint8_t>(count));
        for (std::size_t i = start; i < start + count; ++i) message.WriteLong(ids[i]);
        SendRequests(message);
    }
}

void TeamProxy::RequestTeamHelpSupport(std::int32_t isHelp, std::int32_t p0, std::int32_t p1,
                                       std::int32_t p2) {
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_HELP_AUTO)
                     .WriteInt(isHelp)
                     .WriteInt(p0)
                     .WriteInt(p1)
                     .WriteInt(p2));
}

void TeamProxy::RequestTeamMemberModel(std::int64_t roleID) {
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_QUERY_MODEL).WriteLong(roleID));
}

// Leadership is read from the flags of the member records, not from CaptainID. Having no team
// gives the same tip as not being captain.
void TeamProxy::RequestTeamEnterRaid(std::int32_t id) {
    if (!m_MyTeam || !m_MyTeam->IsCaptainOfTeam()) {
        PopTips::ShowPopTips("只有队长才能开启副本");
        return;
    }
    SendRequests(RequestOf(ProtocolIn::CMD_TEAM_ENTER_RAID).WriteInt(id));
}

// Sends the setting without storing it here.
void TeamProxy::RequestTeamRoleLeaveStateSetting(int state) {
    SendRequests(RequestOf(ProtocolIn::CMD_ORGANIZE_ROLE_LEAVE).WriteInt(state));
}
