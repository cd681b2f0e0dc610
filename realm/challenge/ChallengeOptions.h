#pragma once

#include "realm/Realm.h"

namespace realm {

// The boss challenge's fight reports and loot auction (bids by the connection's role), and the
// school challenge.
struct ChallengeOptions : NoOptions {
    bool AttachTo(Realm& realm);
};

}  // namespace realm
