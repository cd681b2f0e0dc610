#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/net/GameServer.h"

namespace realm {

class IslandDesk;
class ItemDesk;
class Realm;

// The island desk's options: the practice tokens the bag gains at login, and the challenge won
// after the big reward.
struct IslandOptions {
    static constexpr const char* kUsage =
        "  --island-tokens N        after every role login the bag gains N silver practice tokens (103020)\n"
        "  --island-won S           S seconds after the first practice that reaches the track's end (the\n"
        "                           big reward), the challenge of chamber 4 is won (19531) and the hero is\n"
        "                           sent to the test scene again (18002): its load celebrates the win\n";

    std::int32_t tokens = 0;
    // Seconds after the big reward; none: no win.
    std::optional<double> wonAfter;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    void AttachTo(GameServer& server, IslandDesk& island, ItemDesk& items) const;
    // The companion island: the chambers' unlock state, the practice, the jackpot.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
