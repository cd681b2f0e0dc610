#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "realm/activity/ActivityDesk.h"

namespace realm {

class Realm;

// The realm's activity options, read from the command line beside the others; each scripted
// payload goes to a connection once its HUD is ready, after the day's numbers, in option order:
//   --activity-open ID[@S]      the activity opens (17200, repeatable), S seconds later when given
//   --activity-close ID[@S]     the activity closes (17203, repeatable), S seconds later when given
//   --server-time HH:MM         the server clock starts at that time of today
//   --activities                the hall's evening: 5121 opens when the server clock reaches 19:30
//   --activity-finish R:AWARD   the activity scene ends, 1 won or 0 lost, with the award text (17210)
//   --level-rewards IDS         the level rewards taken, ids joined by "," (17202)
//   --boss-boxes ID:DROPS       the world boss died and drops boxes (19452)
//   --box-refused KIND:REASON   a boss box could not be picked (19453)
//   --boss-up ID                the world boss is up again (19454)
//   --nian-open 0|1             the new-year boss's state (19456)
struct ActivityOptions {
    static constexpr const char* kUsage =
        "  --activity-open ID[@S]   once the HUD is ready (S seconds later), the activity opens (17200,\n"
        "                           repeatable)\n"
        "  --activity-close ID[@S]  once the HUD is ready (S seconds later), the activity closes (17203,\n"
        "                           repeatable)\n"
        "  --server-time HH:MM      the server clock starts at that time of today\n"
        "  --activities             the hall's evening: 5121 opens when the server clock reaches 19:30\n"
        "  --activity-finish R:AWARD  the activity scene ends, 1 won or 0 lost (17210)\n"
        "  --level-rewards IDS      the level rewards taken, ids joined by \",\" (17202)\n"
        "  --boss-boxes ID:DROPS    the world boss died and drops boxes (19452)\n"
        "  --box-refused KIND:REASON  a boss box could not be picked (19453)\n"
        "  --boss-up ID             the world boss is up again (19454)\n"
        "  --nian-open 0|1          the new-year boss's state (19456)\n";

    std::vector<Bytes> script;
    // Payloads with their seconds after the HUD is ready.
    std::vector<std::pair<Bytes, double>> later;
    // Minutes after midnight the server clock starts at; none: the wall clock.
    std::optional<std::int32_t> serverMinute;
    bool evening = false;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    void AttachTo(GameServer& server, ActivityDesk& desk) const;
    // The server time in milliseconds at a wall time, for a clock started at `serverMinute` when
    // the realm started.
    static std::int64_t ServerMilliseconds(std::int64_t startWallMs, std::int64_t nowWallMs,
                                           std::int32_t minute);
    // The day's activities, live points and boxes, the scripted activity messages, and the lords of
    // each type with their health.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
