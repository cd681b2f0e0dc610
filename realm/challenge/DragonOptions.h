#pragma once

#include <string>

namespace realm {

class DragonDesk;
class GameServer;
class GoldCopyDesk;

// The realm's dragon gate and gold copy options, read from the command line beside the others:
//   --dragon-gate   the dragon gate answers the role's requests (19590 to 19599) with a second
//                   hero beside it
//   --gold-copy     once the HUD is ready the gold copy plays two floors (20108, 20109) and is won
struct DragonOptions {
    static constexpr const char* kUsage =
        "  --dragon-gate            the dragon gate answers the role's requests (19590 to 19599): its\n"
        "                           progress, a second hero's, the picks and drops of both\n"
        "  --gold-copy              once the HUD is ready the gold copy plays two floors (20108, 20109)\n"
        "                           and is won (20101)\n";

    bool dragonGate = false;
    bool goldCopy = false;

    // Takes the option at argv[i]; false when it is none of these.
    bool Take(int i, char** argv);
    void AttachTo(GameServer& server, DragonDesk& dragon, GoldCopyDesk& goldCopy) const;
};

}  // namespace realm
