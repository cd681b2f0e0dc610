#include "realm/circle/RankOptions.h"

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

}  // namespace realm
