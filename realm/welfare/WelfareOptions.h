#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/welfare/WelfareDesk.h"

namespace realm {

class ItemDesk;
class OrderDesk;
class Realm;

// The realm's welfare options, read from the command line beside the others. Any of them makes
// role entries tell the welfare state and puts two find-back tokens in the bag; the desk answers
// the welfare requests in any case.
struct WelfareOptions {
    static constexpr const char* kUsage =
        "  --weekday D              the sign-in week's today, 1 Monday to 7 Sunday (17205 kind 1)\n"
        "  --seven-day TAKEN:SECONDS  the seven-day days taken (\"1,2\") and the seconds until the next\n"
        "                           can be taken (17205 kind 2)\n"
        "  --online-seconds S       the seconds online at entry (29002, again after each 29001); with\n"
        "                           any of these, each entry tells 29003, 29002, 15200 of both kinds\n"
        "                           not bought, 25000 (free, token-only and finished entries) and\n"
        "                           26000 group 5, with two find-back tokens in the bag; a delivered\n"
        "                           level fund (4001) or treasure bowl (5001) order sends 15200 bought\n";
    static constexpr std::int32_t kTokens = 2;

    std::optional<std::int32_t> weekday;
    std::optional<std::string> sevenDayTaken;
    std::int32_t sevenDaySeconds = 0;
    std::optional<std::int64_t> onlineSeconds;

    // Takes the option at argv[i] (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    bool Given() const { return weekday || sevenDayTaken || onlineSeconds; }
    WelfareDesk::Script Script() const;
    // Before the item desk attaches: the tokens in its bag, when any option is given.
    void Stock(ItemDesk& items) const;
    // The desk on the server, its purchases told by the order desk's deliveries.
    void AttachTo(GameServer& server, WelfareDesk& welfare, OrderDesk& orders) const;
    // Builds, attaches and steps the area's desks on the realm; false when it cannot.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
