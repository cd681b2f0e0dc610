#pragma once

#include "core/seam/Seam.h"

// What the team model asks of the subsystems that are not below it. An empty entry is a neighbour
// that is not there; each says what the team then does.
struct TeamSeams : SeamOwner<TeamSeams> {
    // Whether the battle-activity matching screen shows arena or battlefield matching; absent:
    // nothing matches.
    Seam<bool()> isBattleMatching{this, "isBattleMatching", Provider::BattleMatching};
    // Ends the arena and the battlefield matching that are shown; absent: there is none to end.
    Seam<void()> cancelBattleMatching{this, "cancelBattleMatching", Provider::BattleMatching};
};
