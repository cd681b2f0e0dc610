#pragma once

#include "realm/Realm.h"

namespace realm {

// The guild territory's plant field (--guild-field of the guild options), before the item desk: a
// seed's cell is read before its use empties it.
struct GuildFieldOptions : NoOptions {
    bool AttachTo(Realm& realm);
};

}  // namespace realm
