#pragma once

#include "core/seam/Seam.h"

// What the guild model asks of the subsystems it may not include. An empty entry means the
// neighbour is absent.
struct GuildSeams : SeamOwner<GuildSeams> {
    // Leaving the guild empties the boss-challenge loot auction and lights its red point; absent:
    // there is no auction to empty.
    Seam<void()> clearPmInfos{this, "clearPmInfos", Provider::Dungeons};
};
