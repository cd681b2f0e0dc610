/*
 * Has the realm make the entries desk and attaches it to the realm's server.
 */
#include "realm/hud/EntriesOptions.h"

#include "realm/Realm.h"
#include "realm/hud/EntriesDesk.h"

namespace realm {

bool EntriesOptions::AttachTo(Realm& realm) {
    realm.Make<EntriesDesk>().AttachTo(realm.Server());
    return true;
}

}  // namespace realm
