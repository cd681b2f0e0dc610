#pragma once

#include "realm/Realm.h"

namespace realm {

// A party's ready check for the team dungeon (its scene, ten minutes), after the dreamland that
// answers the same entry.
struct ReadyCheckOptions : NoOptions {
    bool AttachTo(Realm& realm);
};

}  // namespace realm
