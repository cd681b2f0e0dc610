#pragma once

#include "realm/Realm.h"

namespace realm {

// The genre, life-skill and practice states at every role login, after the slots; the life skills
// after them, and the studies, breakthroughs and makings.
struct SkillsOptions : NoOptions {
    bool AttachTo(Realm& realm);
};

}  // namespace realm
