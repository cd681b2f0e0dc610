#pragma once

#include <string>

#include "realm/enhance/EnhanceDesk.h"

namespace realm {

// The enhancement desk's options: the one-key strengthening's scripted reply, the scripted faults
// and the items the role is dressed in.
struct EnhanceOptions {
    static constexpr const char* kUsage =
        "  --onekey-reply N         the one-key strengthening answers reply N (1 at the limit, 2 materials\n"
        "                           short, for slot 1) in place of strengthening\n"
        "  --enhance-fault F        slot9: a strengthening is answered by a slot message with a slot 9;\n"
        "                           stage0: an activation by a stage message with a stage 0\n"
        "  --enhance-worn           after every role login the role wears level-20 items in slots 2 to 8\n";

    EnhanceDesk::Config config = EnhanceDesk::Demo();

    bool Take(int& i, int argc, char** argv, std::string& error);
};

}  // namespace realm
