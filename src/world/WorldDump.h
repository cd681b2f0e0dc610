#pragma once

#include <ostream>

// The world as text, for the command line and the tests: the scene line (id, asset, map
// instance, hero id, loaded, entered), one line per character in world id order (with its status,
// its AI machine's key, a player's jump in the chain and the running model effects), the counts
// last.
class WorldDump {
public:
    static void Write(std::ostream& out);
};
