#pragma once

#include <optional>

#include "core/seam/Seam.h"
#include "world/HeroSeams.h"

// What the AI machines and the raid NPCs' answers read of the team model, which lives above the
// world and fills the entry when it registers; an empty entry means the team model is absent, and
// the hero then has no team.
struct WorldTeamSeams : SeamOwner<WorldTeamSeams> {
    // The player's team (its own member entry and its captain's, either missing when the team has
    // none); none when the player is in no team.
    Seam<std::optional<HeroTeam>()> getMyTeam{this, "getMyTeam", Provider::Team};

    std::optional<HeroTeam> MyTeam() const { return getMyTeam(); }
};
