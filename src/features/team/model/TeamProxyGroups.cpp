// Raid groups: the list and its filter, the requests (sent without the team's guards) and the
// answers that keep the player's raid group, its applicants and applied ids.

#include <algorithm>
#include <stdexcept>

#include "base/log/DebugUtil.h"
#include "combat/entity/CharacterWrap.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/targets/TeamTargetSelectVO.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "settings/stored/SettingProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// The requests in this file leave through here directly.
void Send(const ByteArray& message) { NetMgr::Instance().SendRequest(message); }
ByteArray Request(int id) { return ByteArray(id); }
RoleInfoProxy* GroupsRole() { return host::Registered<RoleInfoProxy>(); }
std::string GroupsName(const std::string& name) { return host::RichText::Escape(name); }

}  // namespace

// Returns an empty list both before any group list has arrived and when nothing matches. The
// result holds the same group objects as m_GroupsList, not copies, in their received order. The
// selection object m_MyCorpSelectVO must exist once a list is held.
std::vector<TeamProxy::Team> TeamProxy::GetGroupListByTargetFilter() const {
    std::vector<Team> kept;
    if (!m_GroupsList) return kept;
    RoleInfoProxy* role = GroupsRole();
    // Without role data the level filter is tested against level 0.
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    const std::int32_t target = m_MyCorpSelectVO->TargetID;
    for (const Team& group : *m_GroupsList)
        if ((target == 0 || group->TargetID == target) && group->MatchLevelFilter(level))
            kept.push_back(group);
    return kept;
}

// Uses the same message as RequestGroupListByTargetID, with -1 in the target field standing for
// all targets.
void TeamProxy::RequestAllGroupList() { Send(Request(ProtocolIn::CMD_GROUP_LIST).WriteInt(-1)); }

void TeamProxy::RequestGroupListByTargetID(std::int32_t targetID) {
    Send(Request(ProtocolIn::CMD_GROUP_LIST).WriteInt(targetID));
}

void TeamProxy::RequestCreateAGroup(std::int32_t targetid, std::int32_t minlv, std::int32_t maxlv,
                                    std::int32_t degree) {
    Send(Request(ProtocolIn::CMD_GROUP_CREATE)
             .WriteInt(targetid)
             .WriteInt(minlv)
             .WriteInt(maxlv)
             .WriteInt(degree));
}

// The id is remembered as soon as the request is made, without waiting for an answer.
// OnResponseLeaveGroup empties the set.
void TeamProxy::RequestGroupApply(std::int32_t groupid, std::int64_t roleID) {
    m_HashSetAppliedGroupID.insert(groupid);
    Send(Request(ProtocolIn::CMD_GROUP_APPLY).WriteInt(groupid).WriteLong(roleID));
}

void TeamProxy::RequestGetGroupApplyList(std::int32_t groupID) {
    Send(Request(ProtocolIn::CMD_GROUP_APPLY_LIST).WriteInt(groupID));
}

// Shares its message with RequestGroupAcceptInvite. The third field tells them apart: 1 admits an
// applicant, 2 accepts an invitation. The last field is the inviter, so it is 0 here.
void TeamProxy::RequestGroupAcceptApply(std::int32_t groupID, std::int64_t roleID) {
    Send(Request(ProtocolIn::CMD_GROUP_ACCEPT).WriteInt(groupID).WriteLong(roleID).WriteInt(1).WriteLong(0));
}

void TeamProxy::RequestGroupAcceptInvite(std::int32_t groupID, std::int64_t roleID, std::int64_t inviterID) {
    Send(Request(ProtocolIn::CMD_GROUP_ACCEPT)
             .WriteInt(groupID)
             .WriteLong(roleID)
             .WriteInt(2)
             .WriteLong(inviterID));
}

void TeamProxy::RequestGroupInvite(std::int32_t groupID, const TeamMemberSVO& member) {
    RequestGroupInvite(groupID, member.RoleID, member.Name);
}

// Refuses locally, with a tip, when the target is already in the player's own group. Membership of
// another group is not checked here; alert type 4 shows the same text.
void TeamProxy::RequestGroupInvite(std::int32_t groupID, std::int64_t roleID, const std::string&) {
    if (m_MyGroup && m_MyGroup->HasMemberRoleID(roleID)) {
        PopTips::ShowPopTips("目标已经有团队");
        return;
    }
    Send(Request(ProtocolIn::CMD_GROUP_INVITE).WriteInt(groupID).WriteLong(roleID));
}

// Nothing is sent until the player confirms. The ids are captured by value, so the request uses
// those given when the dialog opened.
void TeamProxy::RequestLeaveGroup(std::int32_t groupID, std::int64_t roleID) {
    MessageBox::Show(
        "", "是否确定离开团队？",
        [groupID, roleID] {
            // The second field separates the two uses of this message: 1 for leaving, 2 for the
            // kick in RequestKickLeaveGroup.
            Send(Request(ProtocolIn::CMD_GROUP_LEAVE).WriteInt(groupID).WriteInt(1).WriteLong(roleID));
            SceneController* controller = SceneController::instance();
            Hero* hero = controller ? controller->hero() : nullptr;
            // The hero's target is cleared right after sending, without waiting for the leave
            // answer. A missing scene, hero or wrapper, or a wrapper of another type, just skips
            // this step.
            if (auto* wrap = hero ? dynamic_cast<CharacterWrap*>(hero->characterWrap.Get()) : nullptr)
                wrap->CleartTarget(0);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay,
        false);
}

// The request goes out whether or not the role is known locally; the tip needs the member's name,
// so it appears only for someone found in the held group.
void TeamProxy::RequestKickLeaveGroup(std::int32_t groupID, std::int64_t roleID) {
    Send(Request(ProtocolIn::CMD_GROUP_LEAVE).WriteInt(groupID).WriteInt(2).WriteLong(roleID));
    if (const Member member = MyGroupMember(roleID))
        PopTips::ShowPopTips("请离队员" + GroupsName(member->Name));
}

void TeamProxy::RequestSetGroupTarget(std::int32_t groupID, std::int32_t targetID, std::int32_t minLv,
                                      std::int32_t maxLv, std::int32_t degree) {
    Send(Request(ProtocolIn::CMD_GROUP_SET)
             .WriteInt(groupID)
             .WriteInt(targetID)
             .WriteInt(minLv)
             .WriteInt(maxLv)
             .WriteInt(degree));
}

void TeamProxy::RequestTransferGroupLeader(std::int64_t id) {
    Send(Request(ProtocolIn::CMD_GROUP_TRANSFER_LEADER).WriteLong(id));
}

void TeamProxy::RequestGetGroupRoleListFriendOrGuild(std::int32_t type) {
    Send(Request(ProtocolIn::CMD_GROUP_GETROLELIST).WriteInt(type));
}

// An empty list sends nothing at all, because the loop body never runs.
void TeamProxy::RequestGroupClearApply(const std::vector<std::int64_t>& ids) {
    // The count is one byte while applicants gather without bound: a longer list goes out in
    // several messages rather than with a wrapped count.
    for (std::size_t start = 0; start < ids.size(); start += kMaxClearIds) {
        // The last message takes the remainder: 2 * kMaxClearIds + 3 ids go out as two full
        // messages and one of 3.
        const std::size_t count = std::min(kMaxClearIds, ids.size() - start);
        ByteArray message = Request(ProtocolIn::CMD_GROUP_CLEAR_APPLY);
        // The cast loses nothing as long as kMaxClearIds does not exceed 255. The count must match
        // the number of ids written after it.
        message.WriteByte(static_cast<std::uint8_t>(count));
        for (std::size_t i = start; i < start + count; ++i) message.WriteLong(ids[i]);
        Send(message);
    }
}

// Drops the applicant locally and sends no request. The notification goes out even when no entry
// matched.
void TeamProxy::RemoveGroupApplyPlayerByRoleID(std::int64_t roleID) {
    m_DictGroupApplyMember.erase(
        std::remove_if(m_DictGroupApplyMember.begin(), m_DictGroupApplyMember.end(),
                       [roleID](const auto& entry) { return entry.first == roleID; }),
        m_DictGroupApplyMember.end());
    NotifyFacade(N::UPDATE_GROUP_APPLYLISTSTATE);
}

void TeamProxy::ClearDictGroupApplyMember() {
    m_DictGroupApplyMember.clear();
    NotifyFacade(N::UPDATE_GROUP_APPLYLISTSTATE);
}

// Null without a group, so callers need a single check for a missing group or member.
TeamProxy::Member TeamProxy::MyGroupMember(std::int64_t roleID) const {
    return m_MyGroup ? m_MyGroup->GetMember(roleID) : nullptr;
}

// The first group received is held by pointer, so it can be the very object listed in
// m_GroupsList, and changes to one show in the other. Later ones are copied into the held object,
// which keeps its identity. No member callbacks are passed, unlike the team merge.
void TeamProxy::_SetMyGroupSVO(const Team& vo) {
    if (m_MyGroup)
        m_MyGroup->CopyFrom(*vo);
    else
        m_MyGroup = vo;
    CreateMyCorpSelectVO(m_MyGroup->TargetID, m_MyGroup->MinLv, m_MyGroup->MaxLv);
}

// The whole list is replaced, and the player's own group, if present, is taken from it before
// listeners are told.
void TeamProxy::OnResponseGroupList(const std::vector<Team>& list, std::int32_t) {
    m_GroupsList = list;
    for (const Team& group : list)
        if (group->IsTeamContainSelf()) _SetMyGroupSVO(group);
    NotifyFacade(N::RESPONSE_GET_GROUPSLIST);
}

void TeamProxy::OnResponseCreateGroup(const Team& vo) {
    _SetMyGroupSVO(vo);
    NotifyFacade(N::RESPONSE_CREATEMYGROUP);
}

// Differs from _SetMyGroupSVO in updating the existing selection object instead of creating one,
// so m_MyCorpSelectVO must already be set.
void TeamProxy::OnResponseUpdateGroupSVO(const Team& vo) {
    if (m_MyGroup)
        m_MyGroup->CopyFrom(*vo);
    else
        m_MyGroup = vo;
    m_MyCorpSelectVO->Update(m_MyGroup->TargetID, m_MyGroup->MinLv, m_MyGroup->MaxLv);
    NotifyFacade(N::OnUpdateMyGroupSVO);
}

// The group is released before any notification, so listeners find none. Applied ids and
// applicants go with it, as they belong to the membership that has ended.
void TeamProxy::OnResponseLeaveGroup() {
    m_HashSetAppliedGroupID.clear();
    m_MyGroup.reset();
    ClearDictGroupApplyMember();
    NotifyFacade(N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW, {}, std::string("FollowCaptain"));
    // Resets the selection to target 0 and levels 1 to 100 before the leave notification, so views
    // redrawn on it read the defaults.
    m_MyCorpSelectVO->Update(0, 1, 100);
    NotifyFacade(N::RESPONSE_LEAVE_GROUP);
}

// Adds to the applicants already waiting instead of replacing them. Members of the group are
// skipped, and a repeated role id refreshes its record without changing its place.
void TeamProxy::OnResponseGroupApplyList(const std::vector<Member>& mems) {
    for (const Member& member : mems) {
        if (IsInMyGroup(member->RoleID)) continue;
        const auto held = std::find_if(m_DictGroupApplyMember.begin(), m_DictGroupApplyMember.end(),
                                       [&](const auto& entry) { return entry.first == member->RoleID; });
        if (held != m_DictGroupApplyMember.end())
            held->second = member;
        else
            m_DictGroupApplyMember.emplace_back(member->RoleID, member);
    }
    NotifyFacade(N::RESPONSE_GROUP_APPLY_LIST);
}

void TeamProxy::OnResponseGroupInviteAlert(const std::vector<Member>& mems, std::int32_t teamID) {
    const SettingProxy* settings = SettingProxy::Current();
    // Group invitations obey the same setting as team invitations. With it off, the message is
    // dropped before the empty check can throw.
    if (settings && !settings->settingModel.bInvitation_Team) return;
    if (mems.empty()) throw std::runtime_error("server error");
    const std::int64_t inviter = mems.front()->RoleID;
    MessageBox::Show(
        "", GroupsName(mems.front()->Name) + "邀请你加入团队",
        [this, teamID, inviter] {
            DebugUtil::log("YES");
            RoleInfoProxy* role = GroupsRole();
            // Here teamID carries the group's id. The player's role id is read on confirmation and
            // falls back to 0 without role data.
            RequestGroupAcceptInvite(teamID, role ? role->roleBaseInfo().roleid : 0, inviter);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::System,
        false);
}

// Roles outside the group are ignored without a notification, as in the online handler below.
void TeamProxy::OnResponseGroupRoleOffLine(std::int64_t roleID, const std::string&) {
    if (const Member member = MyGroupMember(roleID)) {
        member->IsOnLine = false;
        NotifyFacade(N::OnUpdateMyGroupSVO);
    }
}

void TeamProxy::OnResponseGroupRoleOnLine(std::int64_t roleID, const std::string&) {
    if (const Member member = MyGroupMember(roleID)) {
        member->IsOnLine = true;
        NotifyFacade(N::OnUpdateMyGroupSVO);
    }
}

// Leadership is held in three places that have to agree: the group's captain id, each member's
// flag and the member order, with the captain first.
void TeamProxy::OnResponseTransferGroupLeader(std::int64_t targetID) {
    if (!m_MyGroup) return;
    m_MyGroup->CaptainID = targetID;
    for (const Member& member : m_MyGroup->Members) member->IsCaptain = member->RoleID == targetID;
    // Relies on the flags set just above. The stable form keeps the others in their order: members
    // 1, 2, 3 with 3 promoted become 3, 1, 2.
    std::stable_partition(m_MyGroup->Members.begin(), m_MyGroup->Members.end(),
                          [](const Member& member) { return member->IsCaptain; });
    NotifyFacade(N::OnUpdateMyGroupSVO);
}

// The texts are chosen by type alone and the group state is not touched. Types without a case,
// such as 8, are ignored.
void TeamProxy::OnResponseGroupAlertMessage(std::int32_t type, std::int32_t, const std::string& name) {
    const std::string shown = GroupsName(name);
    switch (type) {
        case 1:
            PopTips::ShowPopTips("创建团队成功");
            break;
        case 2:
            PopTips::ShowPopTips("进入团队成功");
            break;
        case 3:
            PopTips::ShowPopTips("退出团队");
            break;
        case 4:
            PopTips::ShowPopTips("目标已经有团队");
            break;
        case 5:
            PopTips::ShowPopTips("您已经有团队");
            break;
        case 6:
            PopTips::ShowPopTips("团队已满");
            break;
        case 7:
            PopTips::ShowPopTips("等级不符合");
            break;
        case 9:
            PopTips::ShowPopTips(FillTeamText("不满足{0}的招募条件，无法加入", {shown}));
            break;
        case 10:
            // Types 10 to 12 build their sentence around the name, so an empty one suppresses the
            // tip.
            if (!name.empty()) PopTips::ShowPopTips(FillTeamText("已向{0}发出组团申请", {shown}));
            break;
        case 11:
            if (!name.empty()) PopTips::ShowPopTips(FillTeamText("已向{0}发出组团邀请", {shown}));
            break;
        case 12:
            if (!name.empty()) PopTips::ShowPopTips(FillTeamText("{0}拒绝了你的入团申请", {shown}));
            break;
        default:
            break;
    }
}
