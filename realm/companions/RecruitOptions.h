#pragma once

#include <string>

#include "realm/net/GameServer.h"

namespace realm {

class ItemDesk;
class Realm;
class RecruitDesk;

// The recruit desk's option: the recruit and scripture items the bag gains at login.
struct RecruitOptions {
    static constexpr const char* kUsage =
        "  --recruit-items          after every role login the bag gains a common recruit token (106301),\n"
        "                           ten super recruit tokens (106302) and two scripture pages (106401)\n";

    bool recruitItems = false;

    // Takes the option at argv[i]; false when it is not this one.
    bool Take(int& i, int argc, char** argv, std::string& error);
    void AttachTo(GameServer& server, RecruitDesk& recruit, ItemDesk& items) const;
    // Recruitment and the scripture: the free recruits, the awards, the opened levels.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
