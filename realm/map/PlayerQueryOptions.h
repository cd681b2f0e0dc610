#pragma once

#include <string>
#include <vector>

#include "realm/map/PlayerQueryDesk.h"

namespace realm {

class Realm;

// The players the client may ask about (1102); any other role id is answered as deleted.
struct PlayerQueryOptions {
    static constexpr const char* kUsage =
        "  --query-player ID:NAME[:CAMP:CLAN:LEVEL:GUILD[:ONLINE]]  a player the player query answers\n"
        "                           about (repeatable); other ids are answered as deleted (1102)\n";

    std::vector<PlayerQueryDesk::Player> players;

    bool Take(int& i, int argc, char** argv, std::string& error);
    void AttachTo(GameServer& server, PlayerQueryDesk& desk) const;
    // The other players the client asks about, the boards' roles among them.
    bool AttachTo(Realm& realm);
    PlayerQueryDesk* queries = nullptr;
};

}  // namespace realm
