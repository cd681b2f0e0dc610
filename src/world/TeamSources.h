#pragma once

#include <functional>
#include <optional>

#include "base/singleton/Singleton.h"
#include "world/HeroSources.h"

// What the AI machines read of the team model, which is built above the world. Start-up fills the
// entry; an empty entry means the team model is absent, and the hero then has no team.
struct TeamSources : public Singleton<TeamSources> {
    // The player's team (its own member entry and its captain's, either missing when the team has
    // none); none when the player is in no team.
    std::function<std::optional<HeroTeam>()> getMyTeam;

    std::optional<HeroTeam> MyTeam() const { return getMyTeam ? getMyTeam() : std::nullopt; }
};
