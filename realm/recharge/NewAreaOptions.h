#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/net/Desk.h"

namespace realm {

class NewAreaDesk;
class Realm;

// The realm's new-server event options, read from the command line beside the others:
//   --new-area            the event desk answers 17500 to 17505
//   --new-area-empty N    the N-th event request is answered with no events (implies --new-area)
//   --rank-hold DAY       that day's ranking comes 2 s late (implies --new-area)
struct NewAreaOptions {
    static constexpr const char* kUsage =
        "  --new-area               the new-server event desk: every shown row of StartSLabel runs for\n"
        "                           three days with some tiers reached; a take (17502) is answered and\n"
        "                           the event sent again with the tier taken; draws (17501), the\n"
        "                           seven-day ranking (17503, the own role second, day 3 without a look)\n"
        "                           and the fund (17505) answered; ranking rewards (17504) kept\n"
        "  --new-area-empty N       the N-th event request (17500) is answered with no events\n"
        "  --rank-hold DAY          the ranking of that day (17503) is sent 2 s late\n";

    bool desk = false;
    std::optional<int> emptyAt;
    std::optional<std::int32_t> holdDay;

    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk on the server with the connections' roles; nothing without the options.
    void AttachTo(GameServer& server, NewAreaDesk& events, RoleOfPeer roles) const;
    // The new-server events.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
