#pragma once

#include <string>

#include "realm/circle/RankDesk.h"

namespace realm {

class Realm;

// The leaderboard desk's options.
struct RankOptions {
    static constexpr const char* kUsage =
        "  --ranks                  the leaderboards: 20600 answered with the scripted boards (1, 3, 6,\n"
        "                           21, 27 and the empty 24), the filter echoed; the role queries of\n"
        "                           the player menu (1102) are recorded\n";

    bool on = false;

    // Takes the option at argv[i]; false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk on the server; nothing without the option.
    void AttachTo(GameServer& server, RankDesk& desk) const;
    // The roles of the boards' rows made known to the player queries; nothing without the option.
    void Introduce(const RankDesk& desk, PlayerQueryDesk& players) const;
    // The leaderboards' boards and the player menu's role queries.
    bool AttachTo(Realm& realm);
    RankDesk* desk = nullptr;
};

}  // namespace realm
