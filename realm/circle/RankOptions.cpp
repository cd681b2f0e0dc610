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

}  // namespace realm
