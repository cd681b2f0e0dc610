#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

// What the quick-use pop-up asks of the subsystems it may not include, which fill the entries when
// they register. An entry nobody filled answers as the neighbour's absence: no fresh companion list asked
// for, no skill book fits, no comprehension to start.
struct QuickUseSeams : SeamOwner<QuickUseSeams> {
    // The companion model's request for a fresh companion list.
    Seam<void()> requestHeroList{this, "requestHeroList", Provider::Companions};
    // Whether a book that raises the cap of the genre skill to `cap` fits the player's skill: the
    // cap minus the skill's raised cap and its table maximum is exactly 1.
    Seam<bool(std::int32_t skillId, std::int32_t cap)> skillBookFits{this, "skillBookFits",
                                                                     Provider::SkillModel};
    // The comprehension camera path of a skill book (the screen camera drawing nothing while it
    // runs); the bag page uses the book at its end.
    Seam<void(std::int32_t itemId, std::int32_t place)> startComprehension{this, "startComprehension",
                                                                           Provider::CompanionIsland};
};
