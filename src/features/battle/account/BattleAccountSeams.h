#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

// What the battle result panel asks of the guild war, which sits above it: the praise of a
// finals kill-ranking row. Empty: no praise is sent.
struct BattleAccountSeams : SeamOwner<BattleAccountSeams> {
    Seam<void(std::int64_t roleId)> sendFinalPraise{this, "sendFinalPraise", Provider::GuildWar};
};
