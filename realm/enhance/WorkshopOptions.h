#pragma once

#include <memory>
#include <string>

#include "realm/enhance/WorkshopDesk.h"

namespace realm {

class Realm;

// The workshop desk's options: the materials the bag gains at login, and the scripted failure.
struct WorkshopOptions {
    static constexpr const char* kUsage =
        "  --workshop-materials     after every role login the bag gains four 玄铁 (105601) and two 精钢\n"
        "                           (105602), enough for two makings of a level-30 recipe\n"
        "  --make-fail              every making (7020) is answered with result 0\n";

    WorkshopDesk::Config config{WorkshopDesk::DemoRecipes(), {}, false};

    bool Take(int& i, int argc, char** argv, std::string& error);
    // Makes the desk on the item desk, printing its requests, and attaches it; the options keep it.
    void AttachTo(GameServer& server, ItemDesk& items);

    std::unique_ptr<WorkshopDesk> desk;
    // Builds, attaches and steps the area's desks on the realm.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
