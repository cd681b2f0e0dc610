#pragma once

// The physics and render layers of the world, the one table of their numbers and names.
namespace WorldLayers {
constexpr int NAV = 8;         // "Nav": the ground every ground probe looks for
constexpr int ROOF = 9;        // roofs: a hero under or on one does not walk an unreachable path
constexpr int CHARACTER = 10;  // "Character": players, monsters, movable NPCs, mounts
constexpr int MONSTER = 13;    // "Monster": chests, collectables and air walls
// Names the layers above in the host's layer table (start-up, tests).
void Define();
}  // namespace WorldLayers
