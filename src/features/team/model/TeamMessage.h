#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/team/model/TeamSVO.h"
#include "features/team/model/TeamWireRecords.h"

class CommandManager;

namespace Message {

// Reads the team and raid-group messages into team and member records. Members of a team or raid
// group know themselves by the local role id and the captain by the record's captain id, and the
// captain comes first; candidate lists keep the message's order. A body that ends early throws
// (WireFormatError) before anything is handed on; a negative count reads as an empty list.
class TeamMessage {
public:
    using Team = std::shared_ptr<TeamSVO>;
    using Member = TeamSVO::Member;

    struct TeamList {
        std::int32_t kind = 0;  // 0 the nearby teams, any other all teams
        std::vector<Team> teams;
    };
    struct ApplyList {
        std::int32_t kind = 0;  // 2 an invitation, the inviter first
        std::int32_t teamID = 0;
        std::vector<Member> members;
    };
    struct RoleList {
        std::int32_t kind = 0;  // 1 friends, 2 guild members
        std::vector<Member> members;
    };

    // 5000, 5001 (members without scene ids), 5014 (with).
    static TeamList ReadTeamList(ByteArray& msg, std::int64_t selfID);
    static Team ReadTeam(ByteArray& msg, std::int64_t selfID, bool withSceneIDs);
    // 5500, 5501, 5514.
    static TeamList ReadGroupList(ByteArray& msg, std::int64_t selfID);
    static Team ReadGroup(ByteArray& msg, std::int64_t selfID, bool withSceneIDs);
    // 5002.
    static std::vector<Member> ReadNearbyPlayers(ByteArray& msg);
    // 5004 (school ids, dataType 0) and 5504 (none, dataType 1).
    static ApplyList ReadApplyList(ByteArray& msg);
    static ApplyList ReadGroupApplyList(ByteArray& msg);
    // 5019 and 5519: an entry of role id 0 is that id alone and is skipped. Only players outside
    // `mine` are kept, and nothing without it (no team for 5019, no raid group for 5519).
    static RoleList ReadRoleList(ByteArray& msg, const TeamSVO* mine, bool group);

    // Binds every decoder below to its command id.
    static void RegisterDecoders(CommandManager& table);

    // The decoders: each reads its whole message before the team model hears of it.
    static void OnResponseTeamList(ByteArray& msg);                  // 5000
    static void OnResponseCreateTeam(ByteArray& msg);                // 5001
    static void OnResponsePlayerList(ByteArray& msg);                // 5002
    static void OnResponseApply(ByteArray& msg);                     // 5003
    static void OnResponseApplyList(ByteArray& msg);                 // 5004
    static void OnResponseLeave(ByteArray& msg);                     // 5007
    static void OnResponseTeamAlertMessage(ByteArray& msg);          // 5010
    static void OnResponseUpdateTeamInfo(ByteArray& msg);            // 5014
    static void OnResponseRoleOffLine(ByteArray& msg);               // 5015
    static void OnResponseRoleOnLine(ByteArray& msg);                // 5016
    static void OnResponseGetRoleListFriendOrGuild(ByteArray& msg);  // 5019
    static void OnResponseTeamRoleEnterScene(ByteArray& msg);        // 5020
    static void OnResponseTeamMemberHp(ByteArray& msg);              // 5021
    static void OnResponseTeamInPvp(ByteArray& msg);                 // 5022
    static void OnResponseDiffCamp(ByteArray& msg);                  // 5023
    static void OnResponseTeamMemberPos(ByteArray& msg);             // 5024
    static void ResponseTeamIDQuery(ByteArray& msg);                 // 5025
    static void OnReponseTeamMemberBuff(ByteArray& msg);             // 5026
    static void OnResponseORGANIZE_helpAuto(ByteArray& msg);         // 5029
    static void OnResponseORGANIZE_helpNum(ByteArray& msg);          // 5030
    static void OnResponseTeamMemberModel(ByteArray& msg);           // 5031
    static void OnResponseTeamOffLine(ByteArray& msg);               // 5032
    static void ResponseGroupList(ByteArray& msg);                   // 5500
    static void ResponseGroupCreate(ByteArray& msg);                 // 5501
    static void ResponseGroupApply(ByteArray& msg);                  // 5503
    static void ResponseGroupApplyList(ByteArray& msg);              // 5504
    static void ResponseGroupLeave(ByteArray& msg);                  // 5507
    static void ResponseGroupApplyEmpty(ByteArray& msg);             // 5508
    static void ResponseGroupAlert(ByteArray& msg);                  // 5510
    static void ResponseGroupInfo(ByteArray& msg);                   // 5514
    static void ResponseGroupRoleOffLine(ByteArray& msg);            // 5515
    static void ResponseGroupRoleOnLine(ByteArray& msg);             // 5516
    static void ResponseGroupTransferLeader(ByteArray& msg);         // 5518
    static void ResponseGroupGetRoleList(ByteArray& msg);            // 5519
    static void ResponseGroupRequestTeamID(ByteArray& msg);          // 5525
    static void OnResponseTeamMemberGuanZhan(ByteArray& msg);        // 18427

    // The leader change, following, the away state and automatic matching, bound by their own call.
    static void RegisterLeaderDecoders(CommandManager& table);
    static void OnResponseTeamFollow(ByteArray& msg);                // 5009
    static void OnResponseTeamRoleAutoMatch(ByteArray& msg);         // 5013
    static void OnResponseTransferTeamLeader(ByteArray& msg);        // 5018
    static void ResponseChangeLeader(ByteArray& msg);                // 5028
    static void OnResponseTeamChangeLeaderApply(ByteArray& msg);     // 5033
    static void OnResponseTeamChangeLeaderCallBack(ByteArray& msg);  // 5034
    static void OnResponseTeamRoleLeaveState(ByteArray& msg);        // 5035

    // The records as the model keeps them.
    static Team ToTeam(const team::TeamRecord<false>& record, std::int64_t selfID);
    static Team ToTeam(const team::TeamRecord<true>& record, std::int64_t selfID);
    static Team ToGroup(const team::GroupRecord<false>& record, std::int64_t selfID);
    static Team ToGroup(const team::GroupRecord<true>& record, std::int64_t selfID);

    // 5024: hundredths of a world unit to whole units, cut toward zero (12345 is 123, -250 is -2).
    static std::int32_t WholeUnits(std::int32_t hundredths);
    // 5032: the names between every ",", empty pieces included.
    static std::vector<std::string> OffLineNames(const std::string& names);
    // 5022 and 5023: the floating tip over the joined names.
    static std::string InPvpTip(const std::vector<std::string>& names);
    static std::string DiffCampTip(const std::vector<std::string>& names);
};

}  // namespace Message
