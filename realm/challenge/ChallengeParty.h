#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class TeamDesk;

// The party of the team challenges (the dragon gate, the gold copy): once a connection's HUD is
// ready its role leads a team of the team desk, and the realm's second hero joins it. A ready
// request (20103) of that team's captain for one of the party's dungeons is answered as the
// dungeon flow's ready check: the check goes to the captain (20103, the captain counting as
// ready), a second later the second hero answers ready (20104), and the party moves into the
// dungeon's scene (the scene order); once the hero asks to be spawned there (18410) 20100 names
// the dungeon and what the dungeon plays begins. The captain's cancel (20105)
// ends the check. A request of anyone else, or for another dungeon, is left to the other desks.
class ChallengeParty : public Desk {
public:
    // The second hero: the dragon gate desk's second member.
    static constexpr std::int64_t kMate = 300041;
    static constexpr const char* kMateName = "云中鹤";
    static constexpr std::int32_t kMateLevel = 30;
    // How long the second hero takes to answer the check, and how long after the answer the party
    // is moved (so that the mate's row shows marked before the dungeon's scene takes the check
    // away). Real seconds, kept short: a test's client steps its game clock far faster than real
    // time, and the check's 30 s count-down must not run out before the answer.
    static constexpr double kAnswerSeconds = 0.2;
    static constexpr double kEnterSeconds = 0.2;

    // Where a dungeon is played and how long it lasts (milliseconds, as 20100 tells it), and what
    // follows once the party stands in it.
    using Entered = std::function<void(GameServer::PeerId peer, std::int32_t dungeonId)>;
    struct Place {
        std::int32_t sceneId = 0;
        std::int32_t time = 0;
        Entered entered;
    };
    // The role playing on a connection; none before one entered.
    using RoleSource = RoleOfPeer;

    ChallengeParty(TeamDesk& teams, RoleSource roles);
    void AddDungeon(std::int32_t dungeonId, Place place);
    void AttachTo(GameServer& server);
    // Sends what is due; the realm's loop calls it.
    void Step() override;

private:
    struct Due {
        std::chrono::steady_clock::time_point at;
        GameServer::PeerId peer = 0;
        std::int32_t dungeonId = 0;
        bool answer = true;  // the mate answers; else the party is moved
    };

    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    void FormTeam(GameServer& server, std::int64_t captain);

    TeamDesk& teams_;
    RoleSource roles_;
    std::map<std::int32_t, Place> places_;
    // The captains whose team was formed: once each.
    std::set<std::int64_t> formed_;
    bool mateKnown_ = false;
    std::vector<Due> due_;
    // The connections moving into a dungeon's scene, with the dungeon.
    std::map<GameServer::PeerId, std::int32_t> moving_;
};

}  // namespace realm
