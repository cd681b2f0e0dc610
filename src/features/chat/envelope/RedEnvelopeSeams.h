#pragma once

#include "core/seam/Seam.h"

// What the envelopes ask of the guild: whether the player is in one. Empty reads as "not in a
// guild", so guild envelopes are neither posted nor grabbed.
struct RedEnvelopeSeams : SeamOwner<RedEnvelopeSeams> {
    Seam<bool()> haveGuild{this, "haveGuild", Provider::Guild};
};
