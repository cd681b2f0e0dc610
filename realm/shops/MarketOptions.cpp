#include "realm/shops/MarketOptions.h"

#include "realm/Realm.h"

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

bool MarketOptions::AttachTo(Realm& realm) {
    MarketDesk& market = realm.Make<MarketDesk>();
    AttachTo(realm.Server(), market);
    realm.Steps(market);
    return true;
}

}  // namespace realm
