#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class TeamDesk;

// The realm's side of a party's ready check, over the teams the team desk keeps:
// - 20103 from a team's captain (team id, dungeon id): 20103 (captain, dungeon) to every member,
//   the captain counting as ready (a captain alone moves in at once);
// - 20104 from a member of a running check: 20104 (member, dungeon) to every member, the sender
//   included; once every member is ready the party moves into the dungeon's scene (the scene
//   order) and each member gets 20100 (dungeon, time, 0);
// - 20105 from a member of a running check: 20105 (member, dungeon) to the other members; the
//   check ends.
// A request from someone outside the team it names, or for a dungeon the relay has no place for,
// is kept and answered with nothing. Every 20103 to 20105 is kept in arrival order.
class DungeonReadyRelay : public Desk {
public:
    // Where a dungeon is played and how long it lasts (milliseconds, as 20100 tells it).
    struct Place {
        std::int32_t sceneId = 0;
        std::int32_t time = 0;
    };
    // The role playing on a connection; none before its role entered.
    using RoleSource = RoleOfPeer;

    DungeonReadyRelay(const TeamDesk& teams, RoleSource roles, std::map<std::int32_t, Place> places);
    void AttachTo(GameServer& server);
    std::vector<Bytes> Requests() const;

    // The messages, as the client reads them.
    static Bytes ReadyCheck(std::int64_t captain, std::int32_t dungeonId);  // 20103
    static Bytes Ready(std::int64_t roleId, std::int32_t dungeonId);        // 20104
    static Bytes Cancel(std::int64_t roleId, std::int32_t dungeonId);       // 20105
    static Bytes Entered(std::int32_t dungeonId, std::int32_t time);        // 20100

private:
    struct Check {
        std::int32_t dungeonId = 0;
        std::set<std::int64_t> ready;
    };
    struct Out {
        std::int64_t roleId = 0;
        Bytes payload;
    };

    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    void Deliver(GameServer& server, const std::map<std::int64_t, GameServer::PeerId>& peers,
                 const std::vector<Out>& out) const;

    const TeamDesk& teams_;
    RoleSource roles_;
    const std::map<std::int32_t, Place> places_;
    // Running checks by team id.
    std::map<std::int32_t, Check> checks_;
    std::vector<Bytes> requests_;
};

}  // namespace realm
