#pragma once

#include <string>

#include "realm/shops/MarketDesk.h"

namespace realm {

class GameServer;
class Realm;

// The realm's market option, read from the command line beside the others.
struct MarketOptions {
    static constexpr const char* kUsage =
        "  --market                 the player market: thirteen sellers' booths (one without goods;\n"
        "                           goods under and past public notice, some with their item record),\n"
        "                           six a page (8021, 8038), the own booth (8020 of kind 1 on 8035),\n"
        "                           follows, purchases (8020 of kind 0), the own booth's requests, and\n"
        "                           a buyer's purchase one second after the own booth opens (8025)\n";

    bool desk = false;

    // Takes the option at argv[i]; false when it is not this one.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The player market's booths and the own booth, printing each request; nothing without --market.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
