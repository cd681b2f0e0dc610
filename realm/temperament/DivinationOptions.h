#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/temperament/DivinationDesk.h"

namespace realm {

class Realm;

// The divination desk's options.
struct DivinationOptions {
    static constexpr const char* kUsage =
        "  --divination             the daily divination: once the HUD is ready the sign is offered\n"
        "                           (17400 in state 1); a shake (17401) draws sign 1 (17400 in state 2),\n"
        "                           the interpretation (17402) is granted; 17403 and 17209 are recorded\n"
        "  --divination-valid S     the divination desk (as --divination) with a drawn sign valid S s\n"
        "                           (default 3600)\n"
        "  --divination-close S     the divination desk (as --divination) sends state 0 S s after the\n"
        "                           HUD is ready\n";

    bool on = false;
    std::optional<std::int32_t> validSeconds;
    std::optional<double> closeSeconds;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk as the options script it, on the server; nothing without them.
    void AttachTo(GameServer& server, DivinationDesk& desk) const;
    // The daily divination once the HUD is ready, its draw, interpretation and scripted close.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
