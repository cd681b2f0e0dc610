#pragma once

#include <string>

namespace realm {

class ChallengeParty;
class DragonDesk;
class GameServer;
class GoldCopyDesk;
class SceneHandshake;

// The realm's dragon gate and gold copy options, read from the command line beside the others:
//   --dragon-gate   the dragon gate's NPC stands beside the hero and the dragon gate answers the
//                   role's requests (19590 to 19599) with a second hero beside it
//   --gold-copy     the gold copy's NPC stands beside the hero; once the party entered it, the gold
//                   copy plays two floors (20108, 20109) and is won
// With either, the role leads a team with the second hero once its HUD is ready, and the party's
// ready check enters the gates and the gold copy.
struct DragonOptions {
    static constexpr const char* kUsage =
        "  --dragon-gate            the dragon gate's NPC stands beside the hero and the dragon gate\n"
        "                           answers the role's requests (19590 to 19599): its progress, a second\n"
        "                           hero's, the picks and drops of both; an entered gate is won (20101)\n"
        "  --gold-copy              the gold copy's NPC stands beside the hero; once the party entered\n"
        "                           the gold copy it plays two floors (20108, 20109) and is won (20101)\n"
        "                           (with either, the role leads a team with the second hero once its\n"
        "                           HUD is ready, and the party's ready check enters the dungeon)\n";

    bool dragonGate = false;
    bool goldCopy = false;

    // Takes the option at argv[i]; false when it is none of these.
    bool Take(int i, char** argv);
    bool Any() const { return dragonGate || goldCopy; }
    // The desks on the server, their NPCs in the scene and their dungeons in the party.
    void AttachTo(GameServer& server, DragonDesk& dragon, GoldCopyDesk& goldCopy, ChallengeParty& party,
                  SceneHandshake& scene) const;
};

}  // namespace realm
