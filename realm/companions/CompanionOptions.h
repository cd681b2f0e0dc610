#pragma once

#include "realm/Realm.h"

namespace realm {

// The demo role's four companions and every companion request.
struct CompanionOptions : NoOptions {
    bool AttachTo(Realm& realm);
};

}  // namespace realm
