#pragma once

#include <string>

#include "realm/soulstone/SoulStoneDesk.h"

namespace realm {

// The soul-stone desk's options.
struct SoulStoneOptions {
    static constexpr const char* kUsage =
        "  --soulstone              at every role login the role holds the demo's soul stones, cells\n"
        "                           and suits, and every soul-stone request is answered\n"
        "  --melt-fail N            the next N meltings fail (result 0, the luck raised)\n";

    bool on = false;
    SoulStoneDesk::Config config = SoulStoneDesk::Demo();

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
};

}  // namespace realm
