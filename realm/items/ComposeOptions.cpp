/*
 * Builds the compose desk on the item desk's bag with the demo recipes, turns on request printing
 * and attaches it.
 */
#include "realm/items/ComposeOptions.h"

#include "realm/Realm.h"
#include "realm/items/ComposeDesk.h"
#include "realm/items/ItemOptions.h"

namespace realm {

bool ComposeOptions::AttachTo(Realm& realm) {
    ComposeDesk& compose = realm.Make<ComposeDesk>(realm.Of<ItemOptions>().Items(realm), ComposeDesk::Demo());
    compose.SetPrintRequests(true);
    compose.AttachTo(realm.Server());
    return true;
}

}  // namespace realm
