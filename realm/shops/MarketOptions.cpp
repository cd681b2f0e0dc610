/*
 * Recognises the --market switch and, when it was given, makes the market desk, turns on its
 * request printing and attaches it to the realm's server.
 */
#include "realm/shops/MarketOptions.h"

#include "realm/Realm.h"

namespace realm {

bool MarketOptions::Take(int& i, int, char** argv, std::string&) {
    if (std::string(argv[i]) != "--market") return false;
    desk = true;
    return true;
}

bool MarketOptions::AttachTo(Realm& realm) {
    if (!desk) return true;
    MarketDesk& market = realm.Make<MarketDesk>();
    market.SetPrintRequests(true);
    market.AttachTo(realm.Server());
    realm.Steps(market);
    return true;
}

}  // namespace realm
