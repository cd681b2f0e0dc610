#pragma once

#include "core/seam/Seam.h"

// What the guild model asks of the subsystems it may not include. An empty entry means the
// neighbour is absent.
struct GuildSeams : SeamOwner<GuildSeams> {
    // The guild's cash-cart escort is under way; absent: no escort, and the welfare page hides its
    // way to the cart.
    Seam<bool()> cashCarrierRunning{this, "cashCarrierRunning", Provider::GuildActivities};
    // Teleports the player to the scene of the running cart; it tips its own refusals.
    Seam<void()> transferToCashCarrierMap{this, "transferToCashCarrierMap", Provider::GuildActivities};
};
