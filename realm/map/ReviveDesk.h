#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the revive. A revive request (1104 with the way) is answered with the counts
// left (1104: free revives, scene revives, revive items), the result (1106, 1 revived), the hero's
// resurrection (1103) and its hit points back. Way 2 spends a free revive, else an item, and a scene
// revive; a way 2 with none of them left is answered with the counts only. With the scripted kill,
// each hero whose HUD is ready is told the counts and killed by the wanderer two seconds later;
// with a kill scene, two seconds after its first spawn-me request (18410) in that scene instead.
class ReviveDesk : public Desk {
public:
    // The wanderer of the test scene, a player.
    static constexpr std::int32_t kKiller = 8003;
    static constexpr std::int32_t kHeroHp = 1000;

    struct Counts {
        std::int32_t freeNum = 1;
        std::int32_t sceneNum = 4;
        std::int32_t itemNum = 0;
    };

    explicit ReviveDesk(HeroOfPeer heroes);
    void SetCounts(Counts counts);
    void SetScriptedKill(bool on);
    // The scene whose arrival sets off the scripted kill in place of the HUD; none: the HUD.
    void SetKillScene(std::optional<std::int32_t> scene);
    void AttachTo(GameServer& server);

    static Bytes Info(const Counts& counts);   // 1104
    static Bytes Result(std::int32_t result);  // 1106

private:
    void OnRevive(GameServer& server, const Bytes& payload);
    void OnHudReady(GameServer& server);
    void OnSpawnMe(GameServer& server, const Bytes& payload);
    void KillLater(GameServer& server);

    HeroOfPeer heroes_;
    Counts counts_;
    bool kill_ = false;
    std::optional<std::int32_t> killScene_;
    std::set<GameServer::PeerId> killed_;
};

}  // namespace realm
