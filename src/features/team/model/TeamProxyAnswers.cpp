// What the team messages change in the model: the lists, the player's own team merged in place,
// leaving, applicants and invitations, the alerts and the members' presence, health, place, looks,
// buffs and spectating, the invitable roles, team-id answers, the help setting and the members
// offline for a dungeon. Names from the wire are escaped before they enter a tip, a dialog or an
// on-screen line, so that a crafted name cannot forge markup.

#include <algorithm>
#include <stdexcept>

#include "base/log/DebugUtil.h"
#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/GameConstants.h"
#include "features/chat/ChatVO.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/targets/TeamTargetSelectVO.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "settings/stored/SettingProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "world/characters/Character.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
// Key passed with the close-prompt notification in OnResponseLeaveTeam, naming which prompt to
// close.
constexpr const char* kFollowCaptain = "FollowCaptain";
constexpr std::int32_t kOnScreen = 2;

RoleInfoProxy* Role() { return host::Registered<RoleInfoProxy>(); }

// Used for display only. Comparisons with the player's own name take the raw string, because an
// escaped copy could differ from it.
std::string Name(const std::string& name) { return host::RichText::Escape(name); }

void OnScreen(const std::string& message) {
    ChatVO vo;
    vo.message = message;
    vo.chatShowType = kOnScreen;
    NotifyFacade(N::CHAT_ON_SCREEN_SHOW, vo);
}

// Goes out through MessagerMgr rather than the facade, so listeners to NotifyFacade do not receive
// it.
void FollowCaptain() { MessagerMgr::getInstance().sendMessage(MsgType::TEAM_FOLLOW_CAPTAIN); }

}  // namespace

// Reads as off while no settings exist; SetIsDamMuEnable likewise drops the write in that case.
bool TeamProxy::IsDamMuEnable() const {
    const SettingProxy* settings = SettingProxy::Current();
    return settings && settings->settingModel.bBulletScreen_Team;
}

void TeamProxy::SetIsDamMuEnable(bool on) {
    if (SettingProxy* settings = SettingProxy::Current()) settings->settingModel.bBulletScreen_Team = on;
}

// Must run before MergeMyTeam, which dereferences m_MyTeam. An existing team is left untouched and
// gives false; otherwise an empty one is made, holding just the captain id, so that id is in place
// while the merge callbacks run. Callers keep the result to decide whether to announce that the
// player has entered a team.
bool TeamProxy::HoldMyTeam(const TeamSVO& received) {
    if (m_MyTeam) return false;
    m_MyTeam = std::make_shared<TeamSVO>();
    m_MyTeam->CaptainID = received.CaptainID;
    return true;
}

// The received team is copied into the held object instead of replacing it, so m_MyTeam stays a
// separate object from the entries of the team list. CopyFrom gets three callbacks: an added
// member has its looks requested, a removed one has them cleared, and the change hook does
// nothing.
void TeamProxy::MergeMyTeam(const TeamSVO& vo) {
    m_MyTeam->CopyFrom(
        vo, [this](const Member& member) { OnAddMemberInTeam(member); },
        [this](const Member& member) { OnRemoveMemberInTeam(member); }, [this] { OnMemberChange(); });
}

// The selection is built from m_MyTeam after the merge, so it reflects the merged target and
// levels. The entering notification comes last, when listeners can read both the team and the
// selection.
void TeamProxy::_SetMyTeamSVO(const Team& vo) {
    const bool isNew = HoldMyTeam(*vo);
    MergeMyTeam(*vo);
    CreateMyTeamSelectVO(m_MyTeam->TargetID, m_MyTeam->MinLv, m_MyTeam->MaxLv, false);
    if (isNew) NotifyFacade(N::ENTERTEAM_THIS_INSTANT);
}

// The looks are asked for separately; the values are filled in by OnResponseTeamMemberModel.
void TeamProxy::OnAddMemberInTeam(const Member& member) { RequestTeamMemberModel(member->RoleID); }

void TeamProxy::OnRemoveMemberInTeam(const Member& member) {
    member->Model = 0;
    member->Weapon = 0;
    member->Wing = 0;
}

void TeamProxy::OnMemberChange() {}

// Gives null when the player has no team, which lets the member handlers below cover both "no
// team" and "not a member" with one test.
TeamProxy::Member TeamProxy::MyMember(std::int64_t roleID) const {
    return m_MyTeam ? m_MyTeam->GetMember(roleID) : nullptr;
}

// Type 0 replaces the nearby teams and stops there, without touching the player's own team. Any
// other type rebuilds m_DictAllTeam from scratch.
void TeamProxy::OnResponseTeamList(const std::vector<Team>& list, std::int32_t type) {
    if (type == 0) {
        m_NearTeamList = list;
        NotifyFacade(N::RESPONSE_GET_NEARTEAMLIST);
        return;
    }
    m_DictAllTeam.clear();
    for (const Team& team : list) {
        // Entries keep the order of arrival and each id appears once. A repeated id overwrites its
        // entry in place: ids 7, 9, 7 leave two entries, 7 then 9, with 7 holding the third team
        // received.
        const auto held = std::find_if(m_DictAllTeam.begin(), m_DictAllTeam.end(),
                                       [&](const auto& entry) { return entry.first == team->ID; });
        if (held != m_DictAllTeam.end())
            held->second = team;
        else
            m_DictAllTeam.emplace_back(team->ID, team);
        // A list that contains the player's team also refreshes the held copy, and may be the
        // first message to establish it.
        if (team->IsTeamContainSelf()) _SetMyTeamSVO(team);
    }
    NotifyFacade(N::RESPONSE_GET_TEAMLIST);
}

void TeamProxy::OnResponseCreateTeam(const Team& vo) {
    _SetMyTeamSVO(vo);
    NotifyFacade(N::RESPONSE_CREATEMYTEAM);
}

// Unlike _SetMyTeamSVO, this updates the existing selection object instead of creating one, so
// m_MyTeamSelectVO must already be set. The update is announced before the entering notification.
void TeamProxy::OnResponseUpdateTeamSVO(const Team& vo) {
    const bool isNew = HoldMyTeam(*vo);
    MergeMyTeam(*vo);
    m_MyTeamSelectVO->Update(m_MyTeam->TargetID, m_MyTeam->MinLv, m_MyTeam->MaxLv);
    NotifyFacade(N::OnUpdateMyTeamSVO);
    FollowCaptain();
    if (isNew) NotifyFacade(N::ENTERTEAM_THIS_INSTANT);
}

// The team is dropped before the first notification goes out, so a listener reacting to any of
// them already finds no team.
void TeamProxy::OnResponseLeaveTeam() {
    m_HashSetAppliedTeamID.clear();
    BlSelfOperateIn15sec = true;
    m_MyTeam.reset();
    ListBlOperate = {};
    ClearDictApplyMember();
    NotifyFacade(N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW, {}, kFollowCaptain);
    // Puts the selection back to target 0 with levels 1 to 100.
    m_MyTeamSelectVO->Update(0, 1, 100);
    NotifyFacade(N::RESPONSE_LEAVE_TEAM);
    // Announces the clearing of the applied team ids done at the top.
    NotifyFacade(N::UPDATE_APPLIEDTEAM_CHANGE);
    FollowCaptain();
}

void TeamProxy::OnResponseNearbyPlayers(std::vector<Member> mems) {
    m_NearPlayers = std::move(mems);
    NotifyFacade(N::RESPONSE_TEAM_NEARBYPLAYERS);
}

// Merges into the waiting applicants: those absent from this message stay, a repeated role id
// takes the newer record in its old position, and players already in the team are skipped.
void TeamProxy::OnResponseApplyList(const std::vector<Member>& mems) {
    for (const Member& member : mems) {
        if (IsInMyTeam(member->RoleID)) continue;
        const auto held = std::find_if(m_DictApplyMember.begin(), m_DictApplyMember.end(),
                                       [&](const auto& entry) { return entry.first == member->RoleID; });
        if (held != m_DictApplyMember.end())
            held->second = member;
        else
            m_DictApplyMember.emplace_back(member->RoleID, member);
    }
    NotifyFacade(N::RESPONSE_TEAM_APPLY_LIST);
}

void TeamProxy::OnResponseInviteAlert(const std::vector<Member>& mems, std::int32_t teamID) {
    const SettingProxy* settings = SettingProxy::Current();
    // Checked before the empty test, so with invitations switched off even an empty list is
    // ignored quietly. When no settings exist the invitation is shown.
    if (settings && !settings->settingModel.bInvitation_Team) return;
    if (mems.empty()) throw std::runtime_error("server error");
    // Taken as a value because the dialog callback can run after the message's member list is
    // gone.
    const std::int64_t inviter = mems.front()->RoleID;
    MessageBox::Show(
        "", Name(mems.front()->Name) + "邀请你加入队伍",
        [this, teamID, inviter] {
            DebugUtil::log("YES");
            // The role is looked up when the player confirms, not when the dialog opens; without
            // one, role id 0 is sent.
            RoleInfoProxy* role = Role();
            RequestAcceptInvite(teamID, role ? role->roleBaseInfo().roleid : 0, inviter);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::System,
        false);
}

// The raw name serves for comparisons and empty checks, the escaped copy for display. Types
// without a case, such as 5, do nothing.
void TeamProxy::OnResponseTeamAlertMessage(std::int32_t type, std::int32_t, const std::string& name) {
    const std::string shown = Name(name);
    switch (type) {
        case 1: {
            PopTips::ShowPopTips("创建队伍成功");
            const Member captain = m_MyTeam ? m_MyTeam->GetCaptainMember() : nullptr;
            // Each lookup depends on the one before it. If the captain, scene, character or info
            // bar is missing, the icon is skipped and the success tip still stands.
            SceneController* scene = captain ? SceneController::instance() : nullptr;
            Character* character = scene ? scene->getCharacterByRoleId(captain->RoleID) : nullptr;
            if (CharacterInfoBar* bar = character ? character->infoBar() : nullptr) bar->setTeamIcon(true);
            break;
        }
        case 2: {
            if (IsDamMuEnable()) {
                RoleInfoProxy* role = Role();
                // Without role data the name cannot be matched to the player, so the entry is
                // shown on screen as someone else's.
                if (!role || name != role->roleBaseInfo().name())
                    OnScreen(shown + "进入队伍成功");
                else
                    PopTips::ShowPopTips("进入队伍成功");
            }
            // A captain stops here; the task toggle switch and the tip below are for ordinary
            // members.
            if (m_MyTeam && m_MyTeam->IsCaptainOfTeam()) break;
            NotifyFacade(N::UI_CHANGE_NEWTASKTOGGLEINDEX, std::int32_t{1});
            PopTips::ShowPopTips("进入队伍成功");
            break;
        }
        case 3: {
            RoleInfoProxy* role = Role();
            if (!role) break;
            if (name == role->roleBaseInfo().name())
                PopTips::ShowPopTips("我已退出队伍");
            else
                OnScreen(shown + "退出队伍");
            break;
        }
        case 4:
            PopTips::ShowPopTips("对方已经有组队");
            break;
        case 6:
            PopTips::ShowPopTips("队伍已满");
            break;
        case 7:
            PopTips::ShowPopTips("等级不符合");
            break;
        case 8:
            PopTips::ShowPopTips("队伍正在阵营活动中");
            break;
        case 9:
            PopTips::ShowPopTips(FillTeamText("不满足{0}的招募条件，无法加入", {shown}));
            break;
        case 10:
            // An empty name would leave a gap in the sentence, so no tip is shown; types 11 and 12
            // follow the same rule.
            if (!name.empty()) PopTips::ShowPopTips(FillTeamText("已向{0}发出组队申请", {shown}));
            break;
        case 11:
            if (!name.empty()) PopTips::ShowPopTips(FillTeamText("已向{0}发出组队邀请", {shown}));
            break;
        case 12:
            if (!name.empty()) PopTips::ShowPopTips(FillTeamText("{0}拒绝了你的入队申请", {shown}));
            break;
        case 13:
            PopTips::ShowPopTips("队伍不存在");
            break;
        default:
            break;
    }
}

// A role outside the team changes nothing and sends no notification. The other member handlers
// below keep the same rule.
void TeamProxy::OnResponseRoleOffLine(std::int64_t roleID, const std::string&) {
    if (const Member member = MyMember(roleID)) {
        member->IsOnLine = false;
        NotifyFacade(N::OnUpdateMyTeamSVO);
    }
}

void TeamProxy::OnResponseRoleOnLine(std::int64_t roleID, const std::string&) {
    if (const Member member = MyMember(roleID)) {
        member->IsOnLine = true;
        NotifyFacade(N::OnUpdateMyTeamSVO);
    }
}

void TeamProxy::OnResponseTeamMemberHpPercent(std::int64_t roleID, std::int32_t percent) {
    if (const Member member = MyMember(roleID)) {
        member->HpPercent = percent;
        NotifyFacade(N::OnUpdateMyTeamSVO);
    }
}

void TeamProxy::OnResponseUpdateTeamMemberSceneID(std::int64_t roleID, std::int32_t sceneID) {
    if (const Member member = MyMember(roleID)) {
        member->SceneID = sceneID;
        NotifyFacade(N::OnUpdateMyTeamSVO);
    }
}

// Position and scene are stored together before the single notification, so listeners do not see
// new coordinates paired with the old scene.
void TeamProxy::OnResponseTeamMemberPos(std::int64_t roleID, std::int32_t x, std::int32_t y, std::int32_t z,
                                        std::int32_t sceneID) {
    if (const Member member = MyMember(roleID)) {
        member->PosX = x;
        member->PosY = y;
        member->PosZ = z;
        member->SceneID = sceneID;
        NotifyFacade(N::OnUpdateMyTeamSVO);
    }
}

// Fills in what OnAddMemberInTeam requested. If the member has left by the time the answer
// arrives, it is dropped.
void TeamProxy::OnResponseTeamMemberModel(std::int64_t roleId, std::int32_t model, std::int32_t weapon,
                                          std::int32_t wing, std::int32_t dress) {
    if (const Member member = MyMember(roleId)) {
        member->Model = model;
        member->Weapon = weapon;
        member->Wing = wing;
        member->DressID = dress;
        NotifyFacade(N::OnUpdateMyTeamSVO);
    }
}

void TeamProxy::OnResponseTeamMemberGuanZhan(bool guanzhan, std::int64_t roleId) {
    if (const Member member = MyMember(roleId)) {
        member->GuanZhan = guanzhan;
        NotifyFacade(N::OnUpdateMyTeamSVO);
    }
}

void TeamProxy::OnResponseTeamMemberBuff(std::int64_t roleID, std::int32_t type, std::int32_t buffID) {
    const Member member = MyMember(roleID);
    if (!member) return;
    // Type 1 adds the buff; every other value removes it.
    if (type == 1)
        member->AddBuff(buffID);
    else
        member->RemoveBuff(buffID);
    NotifyFacade(N::OnUpdateMyTeamSVO);
    // The payload order is role id, type, buff id, all widened to 64 bits: adding buff 20 to role
    // 5001 sends {5001, 1, 20}.
    NotifyFacade(N::TEAM_MEMBER_BUFF_CHANGE, std::vector<std::int64_t>{roleID, type, buffID});
}

// Type 1 replaces the friends and type 2 the guild members. Any other type stores nothing, yet the
// notification still carries it.
void TeamProxy::OnResponseGetRoleListFriendOrGuild(std::int32_t type, std::vector<Member> list) {
    if (type == 2)
        m_ListGuildMembers = std::move(list);
    else if (type == 1)
        m_ListFriends = std::move(list);
    NotifyFacade(N::UPDATE_ROLELIST_FRIEND_GUILD, type);
}

// Stores the answer without notifying; a later answer for the same target overwrites the earlier
// one.
void TeamProxy::OnResponseQueryTeamID(std::int64_t targetID, std::int32_t teamID) {
    m_DictQueryTeamID[targetID] = teamID;
}

void TeamProxy::OnResponseTeamHelpSupport(std::int32_t isHelp, std::int32_t p0, std::int32_t p1,
                                          std::int32_t p2) {
    m_TeamSupportSVO.Update(isHelp, p0, p1, p2);
    NotifyFacade(N::UPDATE_TEAM_HELPSUPPORT);
}

// Changes the count alone and leaves the help flag and its parameters to
// OnResponseTeamHelpSupport; both share one notification.
void TeamProxy::OnResponseTeamHelpSupportCount(std::int32_t count) {
    m_TeamSupportSVO.Count = count;
    NotifyFacade(N::UPDATE_TEAM_HELPSUPPORT);
}

void TeamProxy::OnResponseTeamOffLine(const std::vector<std::string>& names) {
    for (const std::string& name : names) PopTips::ShowPopTips(Name(name) + "处于离线状态无法进入副本");
}

// Notifies even when the id was not among the applicants.
void TeamProxy::RemoveApplyPlayerByRoleID(std::int64_t roleID) {
    m_DictApplyMember.erase(std::remove_if(m_DictApplyMember.begin(), m_DictApplyMember.end(),
                                           [roleID](const auto& entry) { return entry.first == roleID; }),
                            m_DictApplyMember.end());
    NotifyFacade(N::UPDATE_APPLYLISTSTATE);
}

void TeamProxy::ClearDictApplyMember() {
    m_DictApplyMember.clear();
    NotifyFacade(N::UPDATE_APPLYLISTSTATE);
}
