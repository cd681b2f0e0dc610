#pragma once

#include <string>

#include "realm/enhance/WashRefineDesk.h"

namespace realm {

class Realm;

// The workshop desk's options: the refine outcomes and the washes' scripted failure.
struct WashRefineOptions {
    static constexpr const char* kUsage =
        "  --refine-results LIST    the refines' outcomes in order (rise, same, fall or 0, "
        "comma-separated),\n"
        "                           then rises\n"
        "  --wash-fail              every wash, recast and keeping is answered with result 0\n";

    WashRefineDesk::Config config = WashRefineDesk::Demo();

    bool Take(int& i, int argc, char** argv, std::string& error);
    // Builds, attaches and steps the area's desks on the realm.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
