#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "realm/items/ItemDesk.h"
#include "realm/net/GameServer.h"

namespace realm {

class MedicineDesk;
class Realm;
class StoveDesk;

// The demo bag's options: what it holds, the balances the role is told at login and the gains
// scripted after it entered. The gold ingots' balance is the envelopes' (--ingots).
struct ItemOptions {
    static constexpr const char* kUsage =
        "  --full-bag               the role's bag holds 60 records in 65 cells, one cell empty before\n"
        "                           the last, and its temporary bag 13 records\n"
        "  --copper N               the role holds N copper (29000 of 100002) at every role login\n"
        "  --skill-exp N            the role holds N skill experience (29000 of 100011) at every role login\n"
        "  --gains                  scripted gains after the role entered: a better weapon (8 s), five drugs "
        "(12 "
        "s)\n"
        "  --stove-exp-items N      every role entry puts N of the stove's experience item in the bag\n"
        "  --genre-items            the demo bag also holds the genre's breakthrough, reset and point items\n"
        "  --horn-items             the demo bag also holds three horns and a red-envelope item\n"
        "  --life-items             the demo bag also holds skill books and the cooking breakthrough item,\n"
        "                           and the role 200 guild contribution and 50 energy at every role login\n"
        "  --companion-items        the demo bag also holds the three companion experience items and a\n"
        "                           companion card\n"
        "  --foster-items           the demo bag also holds six companion foster pills (no experience\n"
        "                           items)\n"
        "  --gift-items             the demo bag also holds five roses, a popularity gift for friends\n"
        "  --market-items           the demo bag also holds goods to put on sale: twelve 金创药 and five\n"
        "                           三级红宝石, neither bound\n";

    bool fullBag = false;
    std::optional<std::int32_t> copper;
    std::optional<std::int32_t> skillExp;
    bool gains = false;
    std::int32_t stoveExpItems = 0;
    bool genreItems = false;
    bool hornItems = false;
    bool lifeItems = false;
    bool companionItems = false;
    bool fosterItems = false;
    bool giftItems = false;
    bool marketItems = false;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The item desk with the demo bag the options fill, a guild seed in it when asked.
    ItemDesk Items(bool guildSeed) const;
    // The stove's state, the balances the options name (each after the role's own) and the
    // medicine slots with their scripted gains, on the server in that order.
    void AttachTo(GameServer& server, StoveDesk& stove, MedicineDesk& medicine) const;
    // The items told at every role login, after the role; another player's equipment; the stove,
    // the balances and the medicine slots.
    bool AttachTo(Realm& realm);
    // The item desk, made on the first ask (areas before this one stock it).
    ItemDesk& Items(Realm& realm);
    ItemDesk* items = nullptr;
};

}  // namespace realm
