#pragma once

#include <string>
#include <vector>

#include "realm/dungeon/DungeonDesk.h"

namespace realm {

class LoginDesk;
class Realm;
class TeamDesk;

// The realm's dungeon options, read from the command line beside the others:
//   --dungeon-play WHAT@S[,...]  after each dungeon entry, WHAT S seconds later (repeatable)
//   --dungeon-spectator          every entry is made as a spectator
//   --dungeon-guard-scene        once the HUD is ready the hero stands in the new guard dungeon's
//                                scene, told by a state-only 20100
struct DungeonOptions {
    static constexpr const char* kUsage =
        "  --dungeon-play WHAT@S[,WHAT@S...]\n"
        "                           S seconds after each dungeon entry (20100), WHAT: statistics (20102),\n"
        "                           guard (20121, 30 s to the next wave), lastwave (20121), defend (20123),\n"
        "                           spectators (18426), talk (20122), wipeout (20118), wipeclear (20119),\n"
        "                           win, lose, draw (20101 with win 1, 0, 2), passopen (19401),\n"
        "                           passstate (19402) (repeatable)\n"
        "  --dungeon-spectator      the hero enters every dungeon as a spectator (its record with the\n"
        "                           spectator flag, then 20100 with state 1)\n"
        "  --dungeon-guard-scene    once the HUD is ready the hero moves into the dungeon scene and hears\n"
        "                           a state-only 20100 of the new guard dungeon 9014\n";

    std::vector<DungeonDesk::Cue> cues;
    bool spectator = false;
    bool guardScene = false;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk with the connections' roles and heroes and the scenes of the realm's dungeon table,
    // on the server.
    void AttachTo(GameServer& server, DungeonDesk& desk, const LoginDesk& login,
                  DungeonDesk::HeroRecord heroRecord) const;
    // The other members' connections of a connection's team, as the team desk keeps them.
    static DungeonDesk::PartyOf PartyOf(const GameServer& server, const LoginDesk& login,
                                        const TeamDesk& teams);
    // The dungeons: entries move the hero into the dungeon scene, where the options' cues play; a
    // captain's team entry takes the team along; the school dungeon holds the opponent.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
