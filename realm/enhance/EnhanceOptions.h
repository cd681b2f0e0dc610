#pragma once

#include <string>

#include "realm/enhance/EnhanceDesk.h"

namespace realm {

// The enhancement desk's options: the one-key strengthening's scripted reply and the scripted
// faults.
struct EnhanceOptions {
    static constexpr const char* kUsage =
        "  --onekey-reply N         the one-key strengthening answers reply N (1 at the limit, 2 materials\n"
        "                           short, for slot 1) in place of strengthening\n"
        "  --enhance-fault F        slot9: a strengthening is answered by a slot message with a slot 9;\n"
        "                           stage0: an activation by a stage message with a stage 0\n";

    EnhanceDesk::Config config = EnhanceDesk::Demo();

    bool Take(int& i, int argc, char** argv, std::string& error);
};

}  // namespace realm
