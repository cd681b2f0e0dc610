/*
 * Turns the --ranks switch into a leaderboard desk that listens on a server, and passes that
 * desk's roles on to the player queries.
 */
#include "realm/circle/RankOptions.h"

#include "realm/Realm.h"

namespace realm {

bool RankOptions::Take(int& i, int, char** argv, std::string&) {
    if (std::string(argv[i]) != "--ranks") return false;
    on = true;
    return true;
}

void RankOptions::AttachTo(GameServer& server, RankDesk& desk) const {
    if (!on) return;
    desk.SetPrintRequests(true);
    desk.AttachTo(server);
}

void RankOptions::Introduce(const RankDesk& desk, PlayerQueryDesk& players) const {
    if (!on) return;
    for (const PlayerQueryDesk::Player& player : desk.Players()) players.AddPlayer(player);
}

bool RankOptions::AttachTo(Realm& realm) {
    // The desk is made even without the option; the call below then registers nothing on the
    // server.
    desk = &realm.Make<RankDesk>();
    AttachTo(realm.Server(), *desk);
    return true;
}

}  // namespace realm
