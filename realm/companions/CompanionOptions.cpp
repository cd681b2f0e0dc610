/*
 * Creates the realm's companion desk, turns on its request printing and attaches it to the server.
 */
#include "realm/companions/CompanionOptions.h"

#include "realm/Realm.h"
#include "realm/companions/CompanionDesk.h"

namespace realm {

bool CompanionOptions::AttachTo(Realm& realm) {
    CompanionDesk& desk = realm.Make<CompanionDesk>();
    desk.SetPrintRequests(true);
    desk.AttachTo(realm.Server());
    return true;
}

}  // namespace realm
