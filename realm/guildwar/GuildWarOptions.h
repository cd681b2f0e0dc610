#pragma once

#include <string>

#include "realm/guildwar/GuildWarDesk.h"

namespace realm {

class LoginDesk;
class Realm;

// The realm's guild-war option, read from the command line beside the others:
//   --guild-war  the preliminaries and finals of the role's guild (with --guild --guild-member)
struct GuildWarOptions {
    static constexpr const char* kUsage =
        "  --guild-war              the guild war: the preliminaries open (17200 for 5128) 2 s after the\n"
        "                           role enters; the entry (19540), the waiting count and clock, then a\n"
        "                           pairing (19544), the match's kills, result and the day's (19545,\n"
        "                           19547, 19548); then the finals open (5129): their entry (19553), the\n"
        "                           waiting room and count-down (19554, 19557), the battle map, a kill\n"
        "                           report naming the hero, the result and kill ranking (19562, 19546,\n"
        "                           19563, 19564); the participant list, mini-map, views and praise\n"
        "                           (19555, 19560, 19542, 19543, 19565) per request; 1104 recorded\n";

    bool war = false;

    bool Take(int& i, int argc, char** argv, std::string& error);
    void AttachTo(GameServer& server, GuildWarDesk& desk, const LoginDesk& login) const;
    // Builds, attaches and steps the area's desks on the realm.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
