#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/guild/GuildDesk.h"

namespace realm {

class LoginDesk;
class Realm;
class RoleFixture;

// The realm's guild options, read from the command line beside the others:
//   --guild   the guild desk answers every guild request (22000 to 22024) and the seven-days
//             ranking (19572); the role starts without a guild, holding 500 gold ingots, and 5 s
//             after it founds a guild a responder joins it; with --guild-member ID:POSITION the
//             role starts as a member of guild ID in that position instead
//   --guild-field  the guild territory (22106) and its plant field, with a seed in the bag
struct GuildOptions {
    static constexpr const char* kUsage =
        "  --guild                  the guild desk: two established guilds and a founding one, their\n"
        "                           records, applicants and every guild request answered; the role starts\n"
        "                           without a guild with 500 gold ingots, and 5 s after it founds one a\n"
        "                           responder joins (22001, 22000 with valid 1); the seven-days ranking;\n"
        "                           with --guild-member ID:POSITION the role is a member of guild ID\n"
        "  --guild-field            the guild territory: 22106 moves the hero into the guild scene,\n"
        "                           whose plant field answers the seed, 15100 and 15104 to 15108;\n"
        "                           a seed in the bag and another member's ripe flower on point 2\n";
    static constexpr std::int32_t kIngots = 500;
    static constexpr double kResponderSeconds = 5;

    bool desk = false;
    bool field = false;

    // Takes the option at argv[i] (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk with the connections' roles, on the server; nothing without --guild.
    void AttachTo(GameServer& server, GuildDesk& guilds, const LoginDesk& login) const;
    // The role record of the fixture without a guild, or, given one of the desk's, as a member of
    // it in the position given.
    void Apply(RoleFixture& roles, GuildDesk& guilds, std::optional<std::int32_t> memberOf,
               std::int32_t position) const;
    // The guilds, their records and every guild request.
    bool AttachTo(Realm& realm);
    GuildDesk* guilds = nullptr;
};

}  // namespace realm
