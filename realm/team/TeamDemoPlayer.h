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
#include "realm/world/SceneHandshake.h"

namespace realm {

// "剑客", a player the realm plays in the test scene: it leads a team of its own, invites each hero
// whose HUD is ready, asks a hero who joined to follow it (5009), and once the following hero walks
// hands it the lead. Its team lives in the team desk like any other.
class TeamDemoPlayer {
public:
    static constexpr std::int64_t kRoleId = 3000101;
    static constexpr std::int32_t kWorldId = 8015;
    static constexpr const char* kName = "剑客";
    // A team target of the fixture's table.
    static constexpr std::int32_t kTarget = 0;

    // The role playing on a connection; none before one entered.
    using RoleSource = RoleOfPeer;

    TeamDemoPlayer(TeamDesk& desk, RoleSource roles);

    // The world record of 剑客, beside the hero.
    static SceneHandshake::Spawn Spawn();
    static TeamDesk::Player Player();

    // Adds 剑客 to the desk, founds its team and answers the heroes' requests from now on; attach
    // after the team desk, so that its answers come first.
    void AttachTo(GameServer& server);

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);

    TeamDesk& desk_;
    RoleSource roles_;
    std::mutex mutex_;
    std::int32_t teamId_ = 0;
    std::set<std::int64_t> invited_;
    std::set<std::int64_t> following_;
    bool handedOver_ = false;
};

}  // namespace realm
