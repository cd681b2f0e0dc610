#include "realm/shops/MarketOptions.h"

namespace realm {

bool MarketOptions::Take(int& i, int, char** argv, std::string&) {
    if (std::string(argv[i]) != "--market") return false;
    desk = true;
    return true;
}

void MarketOptions::AttachTo(GameServer& server, MarketDesk& market) const {
    if (!desk) return;
    market.SetPrintRequests(true);
    market.AttachTo(server);
}

}  // namespace realm
