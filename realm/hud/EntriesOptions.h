#pragma once

#include "realm/Realm.h"

namespace realm {

// The HUD's activity entries, after the activities and the guilds that answer the same requests.
struct EntriesOptions : NoOptions {
    bool AttachTo(Realm& realm);
};

}  // namespace realm
