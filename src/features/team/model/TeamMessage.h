#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/team/model/TeamSVO.h"
#include "features/team/model/TeamWireRecords.h"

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
