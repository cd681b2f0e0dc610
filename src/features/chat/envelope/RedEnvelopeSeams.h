#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

// What the envelopes ask of the guild: whether the player is in one (empty reads as "not in a
// guild", so guild envelopes are neither posted nor grabbed), and the refresh of a guild's record
// that both envelope screens ask for on showing (empty: the screens show what the model holds).
struct RedEnvelopeSeams : SeamOwner<RedEnvelopeSeams> {
    Seam<bool()> haveGuild{this, "haveGuild", Provider::Guild};
    Seam<void(std::int32_t guildId, bool isSelf)> queryGuild{this, "queryGuild", Provider::Guild};
};
