#pragma once

#include <cstdint>
#include <optional>

#include "core/seam/Seam.h"

class Hero;

// One member of the hero's team as the hero's follow check reads it.
struct HeroTeamMember {
    std::int64_t RoleID = 0;
    bool IsCaptain = false;
    bool IsFollow = false;
};

// The hero's team as the follow check reads it: the team id, the hero's own member record and the
// captain's (none when the team lacks it).
struct HeroTeam {
    std::int32_t ID = 0;
    std::optional<HeroTeamMember> self;
    std::optional<HeroTeamMember> captain;
};

// What the hero uses of the subsystems built elsewhere (combat, team, quests, the tavern, the
// fashion view). Each provider fills its entries when it registers; an empty entry means the
// neighbour is absent, and the hero then does what it does without it (named at each entry).
struct HeroSeams : SeamOwner<HeroSeams> {
    // Combat's wrapper reports a state that breaks actions (no attack, no spell, forced move);
    // absent: never.
    Seam<bool(Hero&)> canInterruptAct{this, "canInterruptAct", Provider::Combat};
    // The battle controller: the current action moves the hero; running is allowed. Absent: it
    // does not move it; running is allowed.
    Seam<bool()> moveInAct{this, "moveInAct", Provider::Combat};
    Seam<bool()> canRun{this, "canRun", Provider::Combat, true};
    // The tavern model's area checks (drinking area, the scene's story-line areas, rumour NPCs);
    // absent: nothing is checked.
    Seam<void(Hero&)> validateHeroInBotArea{this, "validateHeroInBotArea", Provider::Map};
    Seam<void(Hero&)> validateHeroInSceneDescArea{this, "validateHeroInSceneDescArea", Provider::Map};
    Seam<void(Hero&)> validateHeroInSceneCloseToNpcArea{this, "validateHeroInSceneCloseToNpcArea",
                                                        Provider::Map};
    // The fashion view shows its mount page; absent: it does not.
    Seam<bool()> fashionHorsePage{this, "fashionHorsePage", Provider::Fashion};
    // The hero's team; absent or none: the hero has no team.
    Seam<std::optional<HeroTeam>()> team{this, "team", Provider::Team};
    // The team model's mark that the player acted in the current 15-second window; absent: none.
    Seam<void()> selfOperateIn15sec{this, "selfOperateIn15sec", Provider::Team};
    // The team model's request to follow the captain or not (5009); absent: not sent.
    Seam<void(bool follow, std::int32_t teamId)> requestTeamAcceptFollow{this, "requestTeamAcceptFollow",
                                                                         Provider::Team};
    // The quest executors drop their automatic flags; absent: nothing.
    Seam<void()> resetActiveCondiAutoExec{this, "resetActiveCondiAutoExec", Provider::Quests};

    bool CanInterruptAct(Hero& hero) const { return canInterruptAct(hero); }
    std::optional<HeroTeam> Team() const { return team(); }
};
