#pragma once

#include <ostream>

// Action combat as text, after the world's own dump: one line per character with a battle entity
// in world id order (who it is to the hero, its abnormal flags, its action, its queued server
// commands and play speed, its two targets), then the counts of client bullets, server bullets,
// hate lines and effects.
class CombatDump {
public:
    static void Write(std::ostream& out);
};
