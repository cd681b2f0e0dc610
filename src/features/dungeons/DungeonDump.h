#pragma once

#include <iosfwd>

// The dungeon model as text: the current dungeon and its state, whether the hero is in a dungeon,
// and the two shared cool-downs the dungeon flow runs (26 after the enter panel's challenge, 29
// while a result waits), each with the seconds left or "none".
class DungeonDump {
public:
    static void Write(std::ostream& out);
};
