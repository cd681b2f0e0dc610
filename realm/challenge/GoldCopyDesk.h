#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class SceneHandshake;

// The realm's side of the gold copy: once a connection's party stands in the gold copy (after the
// ready check of the challenge party), the floors play as the server tells them: 20108 (the floor
// stood on) and 20109 (the floor finished) for two floors, then the won dungeon (20101) while the
// screen shows the second. The gold copy's NPC (menu kind 1) stands beside the hero in the test
// scene.
class GoldCopyDesk : public Desk {
public:
    // The gold copy's dungeon (system parameter 44 of the fixtures).
    static constexpr std::int32_t kDungeon = 9120;
    // The gold copy NPC's row of the fixture's monster table and its world id.
    static constexpr std::int32_t kNpc = 30231;
    static constexpr std::int32_t kNpcUid = 8231;

    static void PlaceNpc(SceneHandshake& scene);

    void AttachTo(GameServer& server);
    // The party on the connection stands in the gold copy: its floors play from now on.
    void Play(GameServer::PeerId peer);

    static Bytes TowerInfo(std::int32_t floor);    // 20108
    static Bytes TowerFinish(std::int32_t floor);  // 20109

private:
};

}  // namespace realm
