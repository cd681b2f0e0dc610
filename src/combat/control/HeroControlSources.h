#pragma once

#include <functional>

#include "base/singleton/Singleton.h"

class Hero;

// What the hero's controls read of subsystems built elsewhere (the orbit camera, the quests'
// disguise). Start-up fills the entries; an empty one means the neighbour is absent and the
// controls do what they do without it (named at each entry).
struct HeroControlSources : public Singleton<HeroControlSources> {
    // The orbit camera's yaw in degrees, added to joystick headings; absent: no camera, and the
    // battle joystick has nothing to turn its vector by.
    std::function<double()> cameraDegree;
    // The hero is disguised for a main-line quest; absent: the hero's own disguise flag.
    std::function<bool(const Hero&)> isCamouflageState;
};
