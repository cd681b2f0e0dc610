#pragma once

#include <cstdint>
#include <mutex>
#include <set>

#include "realm/battle/CompeteDesk.h"
#include "realm/net/GameServer.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

// "擂主", a player the realm plays in the ring: once a hero's HUD is ready it sends the hero to the
// ring's scene (201003), and once the hero stands there it challenges it to a ring duel, which it
// then loses. Its duels run on the duel desk like any other.
class CompeteDuellist {
public:
    static constexpr std::int64_t kRoleId = 3000201;
    static constexpr std::int32_t kWorldId = 8016;
    static constexpr const char* kName = "擂主";

    explicit CompeteDuellist(CompeteDesk& desk);

    // Its world record, two metres beside the hero in the ring.
    static SceneHandshake::Spawn Spawn();
    static CompeteDesk::Player Player();

    void AttachTo(GameServer& server);

private:
    CompeteDesk& desk_;
    std::mutex mutex_;
    std::set<GameServer::PeerId> sent_;
    std::set<GameServer::PeerId> challenged_;
};

}  // namespace realm
