/*
 * Turns the fashion arguments into a DressDesk on the realm's server. Take runs first and fills
 * the fields; AttachTo then makes the desk with the realm's roles, scenes and clock, and hooks it
 * up only if an option asked for it.
 */
#include "realm/fashion/DressOptions.h"

#include <cstdint>
#include <limits>

#include "realm/Realm.h"
#include "realm/login/LoginDesk.h"
#include "realm/script/OptionText.h"
#include "realm/world/WorldOptions.h"

namespace realm {

bool DressOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--fashion") {
        desk = true;
        return true;
    }
    if (arg != "--dress-refuse") return false;
    long long id = 0;
    // The index moves on only when a value follows. A bad value is reported through error, while
    // the return stays true because the option was recognised.
    if (i + 1 >= argc || !Number(argv[++i], 1, std::numeric_limits<std::int32_t>::max(), id))
        error = "--dress-refuse needs a dress id";
    refuse = static_cast<std::int32_t>(id);
    desk = true;
    return true;
}

void DressOptions::AttachTo(GameServer& server, DressDesk& dresses) const {
    if (!desk) return;
    dresses.SetRefuse(refuse);
    dresses.SetPrintRequests(true);
    dresses.AttachTo(server);
}

bool DressOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    DressDesk& desk = realm.Make<DressDesk>(realm.Logins().Roles(), realm.Of<WorldOptions>().SceneOf(), [&server] {
        return static_cast<std::int32_t>(server.ServerTimeMs() / 1000);
    });
    AttachTo(server, desk);
    return true;
}

}  // namespace realm
