#pragma once

#include <string>
#include <vector>

#include "realm/temperament/XingGeDesk.h"

namespace realm {

class Realm;

// The temperament desk's options.
struct XingGeOptions {
    static constexpr const char* kUsage =
        "  --xingge                 the temperament: at role entry the trait values (17610), the\n"
        "                           unlocked and the equipped buffs (17614, 17612); equips (17612) and\n"
        "                           resets (17613) are recorded and answered\n"
        "  --xingge-change S:TRAIT:DELTA[+BUFF]\n"
        "                           the temperament desk (as --xingge) changes the trait by DELTA\n"
        "                           (17611) S s after role entry and, with +BUFF, unlocks the buff\n"
        "                           (17615); may be given again\n";

    bool on = false;
    std::vector<XingGeDesk::Change> changes;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The temperament at role entry, its scripted changes, equips and resets; nothing without
    // either option.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
