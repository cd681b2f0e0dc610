#pragma once

#include <optional>
#include <string>

#include "realm/circle/CircleDesk.h"

namespace realm {

class GameServer;
class MentorDesk;
class Realm;

// The friend circle's game-server options, read from the command line beside the others:
//   --circle-desk      the circle's desk answers the personal cards (6010), the gift slots (6103)
//                      and the gift records (6105) from fixtures/realm/CircleCards.txt and keeps
//                      6101, 6102 and 6104
//   --circle-push S    every role login hears 6304 S seconds later (implies --circle-desk)
struct CircleDeskOptions {
    static constexpr const char* kUsage =
        "  --circle-desk            the circle's desk: personal cards (6010; a role without a card of\n"
        "                           fixtures/realm/CircleCards.txt gets a plain one, named as the\n"
        "                           mentorship names it), gift slots (6103) and gift records (6105)\n"
        "                           from that fixture; 6101, 6102 and 6104 kept and printed\n"
        "  --circle-push S          6304 (something new in the circle) S seconds after each role\n"
        "                           login (implies --circle-desk)\n";

    bool desk = false;
    std::optional<double> push;

    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk on the server, taking the personal cards over from the mentorship's desk; nothing
    // without --circle-desk. False, with the reason, when the fixture cannot be read.
    bool AttachTo(GameServer& server, CircleDesk& desk, MentorDesk& mentor, std::string& error) const;
    // The friend circle's cards, gift slots and records, taking the cards over from the mentorship.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
