/*
 * Turns the workshop arguments into a desk on the realm's server, fed by the item options' desk.
 * Take has to see every argument before AttachTo runs.
 */
#include "realm/enhance/WorkshopOptions.h"

#include "realm/Realm.h"
#include "realm/items/ItemOptions.h"

namespace realm {

bool WorkshopOptions::Take(int& i, int, char** argv, std::string&) {
    const std::string arg = argv[i];
    if (arg == "--workshop-materials") {
        config.materials = {{105601, 4}, {105602, 2}};
        return true;
    }
    if (arg == "--make-fail") {
        config.fail = true;
        return true;
    }
    return false;
}

void WorkshopOptions::AttachTo(GameServer& server, ItemDesk& items) {
    // The desk gets its own copy of config, so later changes here do not reach it.
    desk = std::make_unique<WorkshopDesk>(items, config);
    desk->SetPrintRequests(true);
    desk->AttachTo(server);
}

bool WorkshopOptions::AttachTo(Realm& realm) {
    AttachTo(realm.Server(), realm.Of<ItemOptions>().Items(realm));
    return true;
}

}  // namespace realm
