#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/singleton/Singleton.h"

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
// fashion view). Start-up fills the entries; an empty entry means the neighbour is absent, and the
// hero then does what it does without it (named at each entry).
struct HeroSources : public Singleton<HeroSources> {
    // Combat's wrapper reports a state that breaks actions (no attack, no spell, forced move);
    // absent: never.
    std::function<bool(Hero&)> canInterruptAct;
    // The battle controller: the current action moves the hero; running is allowed. Absent: it
    // does not move it; running is allowed.
    std::function<bool()> moveInAct;
    std::function<bool()> canRun;
    // The tavern model's area checks; absent: nothing is checked.
    std::function<void(Hero&)> validateHeroInBotArea;
    std::function<void(Hero&)> validateHeroInSceneDescArea;
    std::function<void(Hero&)> validateHeroInSceneCloseToNpcArea;
    // The fashion view shows its mount page; absent: it does not.
    std::function<bool()> fashionHorsePage;
    // The hero's team; absent or none: the hero has no team.
    std::function<std::optional<HeroTeam>()> team;
    // The team model's mark that the player acted in the current 15-second window; absent: none.
    std::function<void()> selfOperateIn15sec;
    // The team model's request to follow the captain or not (5009); absent: not sent.
    std::function<void(bool follow, std::int32_t teamId)> requestTeamAcceptFollow;
    // The quest executors drop their automatic flags; absent: nothing.
    std::function<void()> resetActiveCondiAutoExec;

    bool CanInterruptAct(Hero& hero) const { return canInterruptAct && canInterruptAct(hero); }
    std::optional<HeroTeam> Team() const { return team ? team() : std::nullopt; }
};
