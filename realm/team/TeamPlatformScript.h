#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>

#include "realm/net/Desk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/team/TeamDesk.h"

namespace realm {

// The teams a hero finds on the team platform, played by the realm: a team for every target of
// the tree (a full one, one above the hero's level, one of the other camp in the camp group) and
// one raid group, all of players who are nearby. Once a hero creates a team, "刀客" applies to it;
// when the captain accepts him, every member hears that he joined (5010 of kind 2) and the
// captain's own record gains a buff that asks for purification (5026).
class TeamPlatformScript {
public:
    static constexpr std::int64_t kApplicantId = 3000201;
    static constexpr const char* kApplicantName = "刀客";
    static constexpr std::int32_t kPurifyBuff = 500190;

    using RoleSource = RoleOfPeer;

    TeamPlatformScript(TeamDesk& desk, RoleSource roles);

    // Adds the players and their teams to the desk and answers the heroes from now on; attach after
    // the team desk, so that the desk's answers come first.
    void AttachTo(GameServer& server);

    static TeamDesk::Player Applicant();

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);

    TeamDesk& desk_;
    RoleSource roles_;
    std::mutex mutex_;
    std::set<std::int32_t> applied_;
};

}  // namespace realm
