#pragma once

#include <string>
#include <vector>

#include "realm/activity/ActivityDesk.h"

namespace realm {

// The realm's activity options, read from the command line beside the others; each scripted
// payload goes to a connection once its HUD is ready, after the day's numbers, in option order:
//   --activity-open ID          the activity opens (17200, repeatable)
//   --activity-close ID         the activity closes (17203, repeatable)
//   --activity-finish R:AWARD   the activity scene ends, 1 won or 0 lost, with the award text (17210)
//   --level-rewards IDS         the level rewards taken, ids joined by "," (17202)
//   --boss-boxes ID:DROPS       the world boss died and drops boxes (19452)
//   --box-refused KIND:REASON   a boss box could not be picked (19453)
//   --boss-up ID                the world boss is up again (19454)
//   --nian-open 0|1             the new-year boss's state (19456)
struct ActivityOptions {
    static constexpr const char* kUsage =
        "  --activity-open ID       once the HUD is ready, the activity opens (17200, repeatable)\n"
        "  --activity-close ID      once the HUD is ready, the activity closes (17203, repeatable)\n"
        "  --activity-finish R:AWARD  the activity scene ends, 1 won or 0 lost (17210)\n"
        "  --level-rewards IDS      the level rewards taken, ids joined by \",\" (17202)\n"
        "  --boss-boxes ID:DROPS    the world boss died and drops boxes (19452)\n"
        "  --box-refused KIND:REASON  a boss box could not be picked (19453)\n"
        "  --boss-up ID             the world boss is up again (19454)\n"
        "  --nian-open 0|1          the new-year boss's state (19456)\n";

    std::vector<Bytes> script;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    void AttachTo(GameServer& server, ActivityDesk& desk) const;
};

}  // namespace realm
