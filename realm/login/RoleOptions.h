#pragma once

#include "realm/Realm.h"

namespace realm {

// The demo roles: the role that logs in or is created is the one the fixture tells, as the other
// areas' options change it, and the answers about it; attached after every other desk.
struct RoleOptions : NoOptions {
    bool AttachTo(Realm& realm);
};

}  // namespace realm
