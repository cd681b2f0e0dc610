#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "realm/temperament/GrowthDesk.h"

namespace realm {

class Realm;

// The growth-task desk's options.
struct GrowthOptions {
    static constexpr const char* kUsage =
        "  --growth                 the growth tasks: once the HUD is ready two chapters (20700, one\n"
        "                           closed) and the score, boxes and 600 s left (20704); claims (20701)\n"
        "                           are recorded and answered with 20701 and 20703\n"
        "  --finish-task ID:S       the growth desk (as --growth) reports task ID finished (20702) S s\n"
        "                           after the HUD is ready; may be given again\n";

    bool on = false;
    std::vector<std::pair<std::int32_t, double>> finishes;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The growth tasks once the HUD is ready, their scripted finishes and the claims; nothing
    // without either option.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
