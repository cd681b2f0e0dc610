#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

// What the photo mode asks of the subsystems above it: the relations that keep characters shown,
// the fashion screen and the disguise of a task.
struct PhotoSeams : SeamOwner<PhotoSeams> {
    Seam<bool(std::int64_t roleId)> checkIsLover{this, "checkIsLover", Provider::Marriage};
    Seam<bool(std::int64_t roleId)> checkIfFriend{this, "checkIfFriend", Provider::Friends};
    Seam<bool(std::int64_t roleId)> isGangMember{this, "isGangMember", Provider::Guild};
    Seam<bool(std::int64_t roleId)> isSworn{this, "isSworn", Provider::SwornGroups};
    // A zoom-in opens no photo screen while the fashion screen is open.
    Seam<bool()> isDressViewOpen{this, "isDressViewOpen", Provider::Fashion};
    // Poses and the appearance screen are refused while the hero is disguised by a main-line task.
    Seam<bool()> isCamouflageState{this, "isCamouflageState", Provider::Quests};
};
