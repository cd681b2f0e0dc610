#pragma once

#include <cstdint>
#include <string>

#include "core/seam/Seam.h"

// What the character registry uses of subsystems built elsewhere; an empty entry means the
// neighbour is absent (named at each entry).
struct CharacterMgrSeams : SeamOwner<CharacterMgrSeams> {
    // The settings' number of shown players; absent: every player is shown.
    Seam<int()> peopleNum{this, "peopleNum", Provider::Settings};
    // The school challenge's current boss name; absent: the row's name stays.
    Seam<std::string()> clanBossName{this, "clanBossName", Provider::Dungeons};
};
