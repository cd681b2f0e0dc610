#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/net/Desk.h"

namespace realm {

class CompeteDesk;
class CompeteDuellist;
class PlayerQueryDesk;
class Realm;
class ReviveDesk;
class SceneHandshake;
class TavernDesk;

// The options of the map and player interaction: the revive's scripted kill, and the ring duel's
// player the realm plays. The revive, tavern and duel desks answer whatever the options.
struct MapOptions {
    static constexpr const char* kUsage =
        "  --revive-kill            each hero whose HUD is ready is told its revive counts and killed by\n"
        "                           the wanderer two seconds later; revives (1104) are answered\n"
        "  --revive-kill-in SCENE   as --revive-kill, but the kill comes two seconds after the hero\n"
        "                           first arrives in scene SCENE (its spawn-me request there)\n"
        "  --duel-demo              \"擂主\" stands in the ring of 镇江 (201003): once the HUD is ready the\n"
        "                           hero is sent there; 擂主 is answered about (1102) and takes the\n"
        "                           hero's challenge, a ring duel he loses\n"
        "  --duel-challenge         as --duel-demo, and 擂主 challenges the hero himself in the ring\n";

    bool reviveKill = false;
    std::optional<std::int32_t> reviveKillScene;
    bool duelDemo = false;
    bool duelChallenge = false;

    // Takes the option at argv[i] (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The duellist standing in the scene, before the scene is handed out.
    void AddTo(SceneHandshake& scene) const;
    void AttachTo(GameServer& server, ReviveDesk& revive, TavernDesk& tavern, CompeteDesk& duels,
                  CompeteDuellist& duellist, PlayerQueryDesk& players) const;
    // The revive, the tavern's drinking (its item given after the bag), the ring duels between the
    // connected roles, with the ring's own player when asked, and the GM tool's lines.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
