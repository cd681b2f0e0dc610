#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "realm/chat/EnvelopeDesk.h"

namespace realm {

class LoginDesk;
class Realm;
class RoleFixture;

// The realm's envelope options, read from the command line beside the others:
//   --ingots N              the role holds N gold ingots (29000 of 100004) at every role login
//   --guild-member ID:POSITION  the role's record names guild ID; its position is kept for the
//                           guild's own messages
//   --welfare ITEM:NUM      once the HUD is ready the role hears NUM welfare packets of the
//                           red-packet item (17121, repeatable)
//   --envelope-gone ID      once the HUD is ready the role hears envelope ID removed (17101)
//   --envelope-player       "剑客" posts a world envelope once the first HUD is ready and grabs a
//                           share of every envelope a connection posts
struct EnvelopeOptions {
    static constexpr const char* kUsage =
        "  --ingots N               the role holds N gold ingots at every role login\n"
        "  --guild-member ID:POSITION  the role's record names guild ID (POSITION its rank in it)\n"
        "  --welfare ITEM:NUM       once the HUD is ready, NUM welfare packets of the red-packet ITEM\n"
        "                           (17121, repeatable)\n"
        "  --envelope-gone ID       once the HUD is ready, envelope ID is removed (17101, repeatable)\n"
        "  --envelope-player        \"剑客\" posts a 100-ingot world envelope once the first HUD is ready "
        "and\n"
        "                           grabs a share of every envelope a client posts\n";

    std::optional<std::int32_t> ingots;
    std::optional<std::int32_t> guildId;
    std::int32_t position = 0;
    std::vector<Bytes> script;
    bool player = false;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk with the connections' roles, and the role login's ingots.
    void AttachTo(GameServer& server, EnvelopeDesk& desk, const LoginDesk& login) const;
    // The role record of the fixture with the guild.
    void Apply(RoleFixture& roles) const;
    // Envelopes posted by one connection reach every connection.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
