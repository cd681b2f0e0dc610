#pragma once

#include <string>

#include "realm/battle/BattleDesk.h"

namespace realm {

class Realm;

// The arena's and the battlefield's scripted match: which battle the battle desk plays through
// from matching to the result, and the fault it plays instead of a clean ready check.
struct BattleOptions {
    static constexpr const char* kUsage =
        "  --battle arena|field     a matching of that battle finds a match of six after 1.5 s; the\n"
        "                           ready check passes, the fight runs in its scene (the arena's of\n"
        "                           parameter 93) and ends with camp 1 winning 3:5, the scores and the\n"
        "                           way back out\n"
        "  --battle-fault refusal|silence  another player refuses the ready check, or nothing comes\n"
        "                           after the hero's ready\n";

    BattleDesk::Script script = BattleDesk::Script::None;
    BattleDesk::Fault fault = BattleDesk::Fault::None;

    bool Take(int& i, int argc, char** argv, std::string& error);
    bool Check(std::string& error) const;
    void AttachTo(BattleDesk& desk) const;
    // The camps, and the arena, the battlefield and the peach garden; a peach-garden signup asks the
    // team desk's team of the role.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
