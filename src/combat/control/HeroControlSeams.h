#pragma once

#include "core/seam/Seam.h"

class Hero;

// What the hero's controls read of subsystems built elsewhere (the orbit camera, the quests'
// disguise). Each provider fills its entries when it registers; an empty one means the neighbour
// is absent and the controls do what they do without it (named at each entry).
struct HeroControlSeams : SeamOwner<HeroControlSeams> {
    // The orbit camera's yaw in degrees, added to joystick headings; absent: no camera, and the
    // battle joystick has nothing to turn its vector by.
    Seam<double()> cameraDegree{this, "cameraDegree", Provider::OrbitCamera};
    // The hero is disguised for a main-line quest; absent: the hero's own disguise flag.
    Seam<bool(const Hero&)> isCamouflageState{this, "isCamouflageState", Provider::Quests};
};
