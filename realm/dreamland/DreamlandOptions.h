#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "realm/dreamland/DreamlandDesk.h"

namespace realm {

class LoginDesk;
class Realm;

// The realm's dreamland and secret-land options, read from the command line beside the others:
//   --dreamland-points N        the dreamland points 20111 answers for 5103 (default 3)
//   --dreamland-play WHAT@S     after each dungeon entry, WHAT S seconds later (repeatable)
struct DreamlandOptions {
    static constexpr const char* kUsage =
        "  --dreamland-points N     the dreamland points the points query (20111) answers for activity\n"
        "                           5103 (default 3; the ring quest's 5102 has 2)\n"
        "  --dreamland-play WHAT@S[,WHAT@S...]\n"
        "                           S seconds after each dungeon entry, WHAT: map (20300), enemies\n"
        "                           (20301), nextwave (20302 of wave 0), boxes (20302 of wave 4),\n"
        "                           matepick (a mate takes box 2, 20304), leftboxes (20307), boxesend\n"
        "                           (20305), wedding (23205), win (20101 of the last dungeon asked for)\n"
        "                           (repeatable)\n";

    std::vector<DreamlandDesk::Cue> cues;
    std::int32_t points = 3;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk with the connections' role names, on the server.
    void AttachTo(GameServer& server, DreamlandDesk& desk, const LoginDesk& login) const;
    // The dreamland's and the secret land's points, cards and boxes.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
