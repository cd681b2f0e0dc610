#pragma once

#include <string>

namespace realm {

class Realm;

// --marked-names: the names the desks give other players, their guilds and booths carry markup,
// so that a run shows whether any label renders it instead of showing it as typed.
struct MarkedNames {
    static constexpr const char* kUsage =
        "  --marked-names           every other role, guild, friend group and booth the friend,\n"
        "                           guild and market desks name carries markup after its name\n"
        "                           (a colour, a size and a picture with a path)\n";
    static constexpr const char* kMarkup = "<color=red>红</color><size=80><quad name=../x size=9/>";

    // Set once while the options are read, before any desk is made.
    static inline bool on = false;

    bool Take(int& i, int argc, char** argv, std::string& error);
    // Nothing to attach: the desks read the flag.
    bool AttachTo(Realm&) { return true; }
    // The name with the markup after it, with the option; the name as it is without.
    static std::string Name(std::string name) { return on ? name + kMarkup : name; }
};

}  // namespace realm
