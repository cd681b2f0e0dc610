#pragma once

#include <cstdint>
#include <mutex>
#include <set>

#include "realm/battle/CompeteDesk.h"
#include "realm/map/PlayerQueryDesk.h"
#include "realm/net/GameServer.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

// "擂主", a player the realm plays in the ring: once a hero's HUD is ready it sends the hero to the
// ring's scene (201003), where the hero may ask about it (1102) and challenge it; when it is set to
// challenge, it challenges the hero itself once the hero stands there. It takes every challenge and
// loses. Its duels run on the duel desk like any other.
class CompeteDuellist {
public:
    static constexpr std::int64_t kRoleId = 3000201;
    static constexpr std::int32_t kWorldId = 8016;
    static constexpr const char* kName = "擂主";

    explicit CompeteDuellist(CompeteDesk& desk);

    // Its world record, two metres beside the hero in the ring, on the side no other player stands.
    static SceneHandshake::Spawn Spawn();
    static CompeteDesk::Player Player();
    // What the player query desk tells of it.
    static PlayerQueryDesk::Player QueryRecord();

    // Whether it challenges a hero that reached the ring (before AttachTo).
    void SetChallenges(bool challenges) { challenges_ = challenges; }
    void AttachTo(GameServer& server);

private:
    CompeteDesk& desk_;
    bool challenges_ = true;
    std::mutex mutex_;
    std::set<GameServer::PeerId> sent_;
    std::set<GameServer::PeerId> challenged_;
};

}  // namespace realm
