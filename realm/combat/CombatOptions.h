#pragma once

#include <string>

#include "realm/net/GameServer.h"

namespace realm {

class CombatDesk;
class Realm;
class SkillDesk;
class WorldRelay;

// The fight's option: whether the bandits' chief picks a fight with the first hero that is ready.
struct CombatOptions {
    static constexpr const char* kUsage =
        "  --fight                  the bandits' chief fights the first hero whose HUD is ready, to its\n"
        "                           death by the hero's hits\n";

    bool fight = false;

    // Takes the option at argv[i] (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The combat desk on the server, the heroes placed where the world relay keeps them.
    void AttachTo(GameServer& server, CombatDesk& combat, const WorldRelay& relay) const;
    // The skill slots and the fight, on the world relay's heroes.
    bool AttachTo(Realm& realm);
    SkillDesk* skills = nullptr;
};

}  // namespace realm
