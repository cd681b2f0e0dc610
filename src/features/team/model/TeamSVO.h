#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/team/model/TeamMemberSVO.h"

struct TeamPo;
class TeamTargetSelectVO;

// One team (dataType 0) or raid group (dataType 1) with its members, the captain first in a decoded
// record. Members are shared: one record may sit in a decoded list and in the kept team at once.
class TeamSVO {
public:
    using Member = std::shared_ptr<TeamMemberSVO>;

    std::int32_t ID = 0;
    std::int32_t TargetID = 0;
    std::int32_t MinLv = 0;
    std::int32_t MaxLv = 0;
    std::int32_t Degree = 0;
    std::int32_t SceneID = 0;
    std::int64_t CaptainID = 0;
    std::int32_t IsAuto = 0;
    std::vector<Member> Members;
    std::uint8_t dataType = 0;

    // The target's row, looked up at each use; none without one.
    const TeamPo* PO() const;

    bool IsTeamContainSelf() const;
    // The local player leads this team.
    bool IsCaptainOfTeam() const;
    Member GetCaptainMember() const;
    // The local player's member; a record without one throws std::runtime_error, for the player's
    // own team always holds the player.
    Member GetSelfMember() const;
    bool HasMemberRoleID(std::int64_t roleID) const;
    Member GetMember(std::int64_t roleID) const;
    std::vector<Member> GetOthers() const;
    std::vector<Member> GetOffLineMembers() const;
    // Exactly five members (teams only).
    bool IsFullTeam() const;
    // Target 0 of the filter takes every team; its levels play no part.
    bool MatchFilter(const TeamTargetSelectVO& filter) const;
    bool MatchLevelFilter(std::int32_t level) const;
    // The activity, a line break when asked, "(" Team_djqj ")" with the two levels, then the tag.
    std::string GetTargetName(bool needchangeline) const;

    // Brings this kept record up to date from a freshly received one. Kept members keep their
    // places and joiners go to the end; the captain and dataType stay (the leader change keeps the
    // captain). HasModifyAction runs once when the automatic flag, a follow flag or the members
    // changed; a new target or level range alone is no modification.
    void CopyFrom(const TeamSVO& source, const std::function<void(const Member&)>& OnAdd = {},
                  const std::function<void(const Member&)>& OnRemove = {},
                  const std::function<void()>& HasModifyAction = {});
};
