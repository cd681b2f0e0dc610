#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/team/model/TeamCallData.h"
#include "features/team/model/TeamSVO.h"
#include "features/team/model/TeamSupportSVO.h"
#include "features/team/targets/TeamTargetCatalogVO.h"
#include "features/team/targets/TeamTargetSelectVO.h"
#include "features/team/targets/TeamTargetVOUnion.h"
#include "host/mvc/Proxy.h"
#include "ui/preview/TeamLeaveState.h"

struct TeamPo;

// The client's model of teams: the player's own team and raid group, the lists the team platform
// shows, the applied ids, the player's automatic matching, the help setting, the recruit-call
// history and the three target filters. Its presence of a team record is what having a team
// means everywhere in the client. It also builds and guards every team request.
class TeamProxy : public host::Proxy, public IDataModel, public TeamLeaveState {
public:
    static constexpr const char* NAME = "TeamProxy";
    using Team = std::shared_ptr<TeamSVO>;
    using Member = TeamSVO::Member;
    using Filter = std::shared_ptr<TeamTargetSelectVO>;

    TeamProxy();
    // The proxy of the current facade; nullptr without one.
    static TeamProxy* Current();

    bool IsShowModelEnable = true;

    // The player's team and raid group.
    bool HasMyTeam() const override { return m_MyTeam != nullptr; }
    const Team& GetMyTeam() const { return m_MyTeam; }
    bool IsInMyTeam(std::int64_t roleID) const { return m_MyTeam && m_MyTeam->HasMemberRoleID(roleID); }
    bool HasMyGroup() const { return m_MyGroup != nullptr; }
    const Team& GetMyGroup() const { return m_MyGroup; }
    bool IsInMyGroup(std::int64_t roleID) const { return m_MyGroup && m_MyGroup->HasMemberRoleID(roleID); }

    // The held lists, camp-filtered where a war scene asks for it.
    std::vector<Team> GetAllTeamList() const;
    std::vector<Team> GetNearTeamList() const;
    // The teams the player can join for a target (0 or less: any): not full, the player's level in
    // range, and for a camp-activity target only captains of the player's camp.
    std::vector<Team> GetTeamListByTargetFilter(std::int32_t targetID) const;
    std::vector<Member> GetNearPlayers() const;
    std::vector<Member> GetApplyPlayers() const;
    std::vector<Member> GetGroupApplyPlayers() const;
    std::vector<Member> GetListFriendsOrGuildMembers(std::int32_t type) const;
    const std::optional<std::vector<Member>>& GetListFriendsOrGuildGroupMembers(std::int32_t type) const;
    // The team last reported for the role; -1 when none was.
    std::int32_t QueryRoleTeamID(std::int64_t roleID) const;
    std::int32_t GetRoleAutoMatch() const { return m_RoleAutoMatch; }
    TeamSupportSVO& GetTeamSupportSVO() { return m_TeamSupportSVO; }
    bool HasAppliedTeam(std::int32_t teamID) const { return m_HashSetAppliedTeamID.count(teamID) != 0; }
    bool HasAppliedGroup(std::int32_t groupID) const { return m_HashSetAppliedGroupID.count(groupID) != 0; }
    void ClearAppliedTeam() { m_HashSetAppliedTeamID.clear(); }
    void ClearAppliedGroup() { m_HashSetAppliedGroupID.clear(); }

    // Scene and matching tests; battle matching is the battle activities' to report.
    bool IsBattleMatching() const;
    bool TeamOperationEnable() const;
    bool TeamFollowEnable() const;
    bool FilterTeamCampEnable() const;

    // The three live filter records; a reset replaces them.
    const Filter& GetFilterAllTeamSelectVO() const { return m_FilterAllTeamSelectVO; }
    const Filter& GetFilterMyTeamSelectVO() const { return m_MyTeamSelectVO; }
    const Filter& GetFilterMyCorpSelectVO() const { return m_MyCorpSelectVO; }
    void CreateFilterAllTeamSelectVO(std::int32_t targetID, bool sync2myTeam);
    void CreateMyTeamSelectVO(std::int32_t targetID, std::int32_t minLv, std::int32_t maxLv,
                              bool sync2Allteam);
    void CreateMyCorpSelectVO(std::int32_t targetID, std::int32_t minLv, std::int32_t maxLv);

    // The target catalogue, built anew on every call.
    static const std::vector<TeamPo>& GetTeamPoList();
    std::vector<std::shared_ptr<TeamTargetVOUnion>> GetTeamTargetVOUnionList() const;
    std::vector<std::shared_ptr<TeamTargetVOUnion>> GetTeamTargetVOListByGroup(
        std::int32_t group, bool needResetSelectState) const;
    std::vector<std::shared_ptr<TeamTargetCatalogVO>> GetTeamTargetCatalogList(std::int32_t platform) const;
    // None for group 0: its catalog has no children list at all.
    std::optional<std::vector<TeamTargetCatalogVO::Child>> GetTeamTargetsByGroupID(
        std::int32_t groupID, TeamTargetCatalogVO* parent, std::int32_t platform) const;

    // The recruit-call history, in first-saved order.
    void SaveCallData(const TeamCallData& data);
    std::vector<TeamCallData> GetTeamCallHistorys() const;

    // Back to the state of a new login (and after a reconnect). The raid group goes with the rest
    // of the raid-group data, so a new role never shows the last role's raid group.
    void Reset() override;

    // Requests. Lists and queries go at once; team operations are refused with "Team_wfcz" where
    // the scene forbids them.
    void RequestAllTeamList();
    void RequestNearbyTeamList();
    void RequestTeamListByTargetID(std::int32_t targetID);
    void RequestTeamListByTypeID(std::int32_t id, std::int32_t degree, std::int32_t minLv,
                                 std::int32_t maxLv);
    void RequestNearbyPlayers();
    void RequestCreateATeam(std::int32_t targetID, std::int32_t minLv, std::int32_t maxLv,
                            std::int32_t degree);
    void RequestApply(std::int32_t teamID, std::int64_t roleID);
    void RequestGetApplyList(std::int32_t teamID);
    void RequestAcceptApply(std::int32_t teamID, std::int64_t roleID);
    void RequestAcceptInvite(std::int32_t teamID, std::int64_t roleID, std::int64_t inviterID);
    void RequestInvite(std::int32_t teamID, const TeamMemberSVO& member);
    void RequestInvite(std::int32_t teamID, std::int64_t roleID, const std::string& roleName);
    void RequestLeaveTeam(std::int32_t teamID, std::int64_t roleID, bool isForce);
    void RequestKickLeaveTeam(std::int32_t teamID, std::int64_t roleID);
    void RequestSetTeamTarget(std::int32_t teamID, std::int32_t targetID, std::int32_t minLv,
                              std::int32_t maxLv, std::int32_t degree);
    void RequestGetRoleListFriendOrGuild(std::int32_t type);
    void RequestQueryRoleTeamID(std::int64_t targetID);
    // One message per 255 ids: the count travels as one byte.
    void RequestTeamClearApply(const std::vector<std::int64_t>& ids);
    void RequestTeamHelpSupport(std::int32_t isHelp, std::int32_t p0, std::int32_t p1, std::int32_t p2);
    void RequestTeamMemberModel(std::int64_t roleID);
    void RequestTeamEnterRaid(std::int32_t id);
    // 1 present, 0 away.
    void RequestTeamRoleLeaveStateSetting(int state) override;
    // Stops the player's arena and battlefield matching.
    void SendBattleCancelMatchingCMD();

    static constexpr std::size_t kMaxClearIds = 255;

    // Leader change. A member's application to lead goes out unguarded; the captain's answer names
    // no one on the wire.
    void RequestTransferTeamLeader(std::int64_t id);
    void RequestTeamChangeLeaderApply();
    void RequestTeamChangeLeaderCallBack(std::int32_t state, std::int64_t roleID);
    void OnResponseTransferTeamLeader(std::int64_t targetID);
    // uid and targetUid are world ids of characters, not role ids.
    void OnResponseChangeLeader(std::int32_t type, std::int32_t uid, std::int32_t targetUid);
    void OnResponseTeamChangeLeaderApply(std::int32_t errcode, std::int64_t roleID);
    void OnResponseTeamChangeLeaderCallBack(std::int32_t rst);
    // The captain's answer dialog lasts this long; unanswered, an active captain refuses and an
    // idle one agrees.
    static constexpr std::int32_t kLeaderApplySeconds = 60;

    // Following the captain. Stopping (type 0) is never refused by the scene: it is what a scene
    // that forbids following needs.
    void RequestTeamInviteFollow(std::int32_t teamID);
    void RequestTeamAcceptFollow(std::uint8_t type, std::int32_t teamID);
    void OnResponseTeamFollow(std::int32_t isFollow);

    // The away state the server keeps of each member.
    void OnResponseTeamRoleLeaveState(std::int32_t result, std::int64_t roleID);

    // Automatic matching: the player alone for the all-teams filter's target, or the player's team
    // for the my-team filter's.
    void ChangeTeamTargetAutoState(bool isAuto);
    void ChangTeamTargetAutoStateFromRole(bool isAuto);
    void RequestRoleAutoMatchTeam(std::int32_t targetID, std::int32_t isAuto);
    void RequestTeamAutoMatchPlayer(std::int32_t teamID, std::int32_t isAuto);
    void UpdateRoleAutoMatch(std::int32_t isAuto);
    void OnResponseTeamRoleAutoMatch(std::int32_t targetID, std::int32_t isAuto);

    // Robots: for targets of the computer-player table, at most once every kCallRobotSeconds of
    // game time.
    static bool CanCallRobotTeamTarget(std::int32_t teamTarget);
    void RequestCallRobot();
    static constexpr float kCallRobotSeconds = 10;

    // The team bullet-comment switch: the setting in memory; writing it does not store it.
    bool IsDamMuEnable() const;
    void SetIsDamMuEnable(bool on);

    // Answers to the team messages.
    void OnResponseTeamList(const std::vector<Team>& list, std::int32_t type);
    void OnResponseCreateTeam(const Team& vo);
    void OnResponseUpdateTeamSVO(const Team& vo);
    void OnResponseLeaveTeam();
    void OnResponseNearbyPlayers(std::vector<Member> mems);
    void OnResponseApplyList(const std::vector<Member>& mems);
    // An invitation whose first entry is the inviter; no entry throws (the dispatch logs it).
    void OnResponseInviteAlert(const std::vector<Member>& mems, std::int32_t teamID);
    void OnResponseTeamAlertMessage(std::int32_t type, std::int32_t teamID, const std::string& name);
    void OnResponseRoleOffLine(std::int64_t roleID, const std::string& roleName);
    void OnResponseRoleOnLine(std::int64_t roleID, const std::string& roleName);
    void OnResponseTeamMemberHpPercent(std::int64_t roleID, std::int32_t percent);
    void OnResponseUpdateTeamMemberSceneID(std::int64_t roleID, std::int32_t sceneID);
    void OnResponseTeamMemberPos(std::int64_t roleID, std::int32_t x, std::int32_t y, std::int32_t z,
                                 std::int32_t sceneID);
    void OnResponseTeamMemberModel(std::int64_t roleId, std::int32_t model, std::int32_t weapon,
                                   std::int32_t wing, std::int32_t dress);
    void OnResponseTeamMemberGuanZhan(bool guanzhan, std::int64_t roleId);
    void OnResponseTeamMemberBuff(std::int64_t roleID, std::int32_t type, std::int32_t buffID);
    // Teams (5019) and raid groups (5519) alike.
    void OnResponseGetRoleListFriendOrGuild(std::int32_t type, std::vector<Member> list);
    void OnResponseQueryTeamID(std::int64_t targetID, std::int32_t teamID);
    void OnResponseTeamHelpSupport(std::int32_t isHelp, std::int32_t p0, std::int32_t p1, std::int32_t p2);
    void OnResponseTeamHelpSupportCount(std::int32_t count);
    void OnResponseTeamOffLine(const std::vector<std::string>& names);
    // Called by the application list after it acted on applicants.
    void RemoveApplyPlayerByRoleID(std::int64_t roleID);
    void ClearDictApplyMember();

    // Raid groups: no battle-matching confirmation, no scene guard.
    const std::optional<std::vector<Team>>& GetGroupList() const { return m_GroupsList; }
    // The held raid groups of the filter's target (0 any) whose levels hold the player's.
    std::vector<Team> GetGroupListByTargetFilter() const;
    void RequestAllGroupList();
    void RequestGroupListByTargetID(std::int32_t targetID);
    void RequestCreateAGroup(std::int32_t targetid, std::int32_t minlv, std::int32_t maxlv,
                             std::int32_t degree);
    void RequestGroupApply(std::int32_t groupid, std::int64_t roleID);
    void RequestGetGroupApplyList(std::int32_t groupID);
    void RequestGroupAcceptApply(std::int32_t groupID, std::int64_t roleID);
    void RequestGroupAcceptInvite(std::int32_t groupID, std::int64_t roleID, std::int64_t inviterID);
    void RequestGroupInvite(std::int32_t groupID, const TeamMemberSVO& member);
    void RequestGroupInvite(std::int32_t groupID, std::int64_t roleID, const std::string& roleName);
    void RequestLeaveGroup(std::int32_t groupID, std::int64_t roleID);
    void RequestKickLeaveGroup(std::int32_t groupID, std::int64_t roleID);
    void RequestSetGroupTarget(std::int32_t groupID, std::int32_t targetID, std::int32_t minLv,
                               std::int32_t maxLv, std::int32_t degree);
    void RequestTransferGroupLeader(std::int64_t id);
    void RequestGetGroupRoleListFriendOrGuild(std::int32_t type);
    // One message per 255 ids, as for the team.
    void RequestGroupClearApply(const std::vector<std::int64_t>& ids);
    void RemoveGroupApplyPlayerByRoleID(std::int64_t roleID);
    void ClearDictGroupApplyMember();

    void OnResponseGroupList(const std::vector<Team>& list, std::int32_t type);
    void OnResponseCreateGroup(const Team& vo);
    void OnResponseUpdateGroupSVO(const Team& vo);
    void OnResponseLeaveGroup();
    void OnResponseGroupApplyList(const std::vector<Member>& mems);
    void OnResponseGroupInviteAlert(const std::vector<Member>& mems, std::int32_t teamID);
    void OnResponseGroupRoleOffLine(std::int64_t roleID, const std::string& roleName);
    void OnResponseGroupRoleOnLine(std::int64_t roleID, const std::string& roleName);
    void OnResponseTransferGroupLeader(std::int64_t targetID);
    void OnResponseGroupAlertMessage(std::int32_t type, std::int32_t groupID, const std::string& name);

private:
    // Runs send at once, or after the battle-matching confirmation.
    void ConfirmBattleMatching(std::function<void()> send);
    // False, with the "Team_wfcz" tip, where the scene refuses team operations.
    bool OperationGuard() const;
    void LeaveStep(std::int32_t teamID, std::int64_t roleID);
    void _SetMyTeamSVO(const Team& vo);
    // Holds a new team record when none is held, with the received record's captain; true when it did.
    // A merge keeps the held captain (the leader change moves it), so a fresh hold must start from
    // the server's, or the team would have no captain until the lead changed hands.
    bool HoldMyTeam(const TeamSVO& received);
    void MergeMyTeam(const TeamSVO& vo);
    void OnAddMemberInTeam(const Member& member);
    void OnRemoveMemberInTeam(const Member& member);
    void OnMemberChange();
    // The player's team member of that role, or none (and nothing is announced).
    Member MyMember(std::int64_t roleID) const;
    void _SetMyGroupSVO(const Team& vo);
    Member MyGroupMember(std::int64_t roleID) const;

    std::vector<Team> FilterTeamByCamp(std::vector<Team> list) const;
    std::vector<Member> FilterTeamMembersByCamp(const std::vector<Member>* list) const;
    std::vector<Team> FilterCampActivityTeam(std::vector<Team> list) const;
    static Filter DefaultFilter() { return std::make_shared<TeamTargetSelectVO>(0, 1, 100); }

    std::vector<std::pair<std::string, TeamCallData>> m_DictTeamCall;
    Filter m_FilterAllTeamSelectVO;
    Filter m_MyTeamSelectVO;
    Filter m_MyCorpSelectVO;

public:
    // What the answers fill (kept in the order of the model's description).
    std::vector<Team> m_NearTeamList;
    std::vector<std::pair<std::int32_t, Team>> m_DictAllTeam;
    float m_CallRobotCD = 0;
    std::set<std::int32_t> m_HashSetAppliedTeamID;
    std::set<std::int32_t> m_HashSetAppliedGroupID;
    TeamSupportSVO m_TeamSupportSVO{0, 0, 0, 0};
    Team m_MyTeam;
    std::optional<std::vector<Member>> m_NearPlayers;
    std::vector<std::pair<std::int64_t, Member>> m_DictApplyMember;
    std::vector<std::pair<std::int64_t, Member>> m_DictGroupApplyMember;
    std::int32_t m_RoleAutoMatch = 0;
    std::optional<std::vector<Member>> m_ListFriends;
    std::optional<std::vector<Member>> m_ListGuildMembers;
    std::map<std::int64_t, std::int32_t> m_DictQueryTeamID;
    std::optional<std::vector<Team>> m_GroupsList;
    Team m_MyGroup;
};
