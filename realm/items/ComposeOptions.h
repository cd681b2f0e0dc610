#pragma once

#include "realm/Realm.h"

namespace realm {

// The compositions on the item desk, told at every role login after the shops' events.
struct ComposeOptions : NoOptions {
    bool AttachTo(Realm& realm);
};

}  // namespace realm
