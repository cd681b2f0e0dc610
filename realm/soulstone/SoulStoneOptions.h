#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/login/RoleFixture.h"
#include "realm/soulstone/SoulStoneDesk.h"

namespace realm {

class Realm;

// The soul-stone desk's options.
struct SoulStoneOptions {
    static constexpr const char* kUsage =
        "  --soulstone              at every role login the role holds the demo's soul stones, cells\n"
        "                           and suits, and every soul-stone request is answered\n"
        "  --melt-fail N            the next N meltings fail (result 0, the luck raised)\n"
        "  --soulstone-level N      every role enters at level N (68 opens cells 6 to 10)\n";

    bool on = false;
    SoulStoneDesk::Config config = SoulStoneDesk::Demo();
    std::optional<std::int32_t> roleLevel;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The entering roles' level, when one was given.
    void Apply(RoleFixture& roles) const;
    // The soul stones, when asked: cells, suits and stones at every role login, and every soul-stone
    // request.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
