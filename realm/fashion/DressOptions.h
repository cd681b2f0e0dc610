#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/fashion/DressDesk.h"

namespace realm {

class LoginDesk;
class Realm;

// The fashion options, read from the command line beside the others.
struct DressOptions {
    static constexpr const char* kUsage =
        "  --fashion                the fashion desk: at role login the demo's appearances and treasure\n"
        "                           points (12001) and every online role's look (12005); wearing, taking\n"
        "                           off, unlocking, renewing, the treasure-point level-up and the look\n"
        "                           question answered, a new look sent to every client in the scene\n"
        "  --dress-refuse ID        (with the fashion desk) a request naming dress ID is refused (30001)\n";

    bool desk = false;
    std::optional<std::int32_t> refuse;

    // Takes the option at argv[i] (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk on the server, with the connections' roles and scenes; nothing without --fashion.
    void AttachTo(GameServer& server, DressDesk& desk) const;
    // The appearances and looks of the connections' roles; a new look reaches the wearer's scene.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
