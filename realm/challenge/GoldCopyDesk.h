#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <vector>

#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"

namespace realm {

// The realm's side of the gold copy: once a connection's HUD is ready the team stands in the gold
// copy, and the floors play as the server tells them: 20108 (the floor stood on) and 20109 (the
// floor finished) for two floors, then the won dungeon (20101) while the screen shows the second.
class GoldCopyDesk {
public:
    // The gold copy's dungeon (system parameter 44 of the fixtures).
    static constexpr std::int32_t kDungeon = 9120;

    void AttachTo(GameServer& server);
    // Sends what is due; the realm's loop calls it.
    void Step();

    static Bytes TowerInfo(std::int32_t floor);    // 20108
    static Bytes TowerFinish(std::int32_t floor);  // 20109

private:
    struct Due {
        std::chrono::steady_clock::time_point at;
        GameServer::PeerId peer = 0;
        Bytes payload;
    };

    mutable std::mutex mutex_;
    GameServer* server_ = nullptr;
    std::vector<Due> due_;
    // The connections whose floors were scripted: once each.
    std::set<GameServer::PeerId> played_;
};

}  // namespace realm
