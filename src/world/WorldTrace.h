#pragma once

#include <cstdint>
#include <ostream>

// One line per change of one character's status machine, AI machine and animator state, stamped
// with the game clock: "trace t=1.250 id=7001 status IDLE->MOVE" (and "ai", "anim"). World id 0
// names the hero, whatever its id. One trace at a time; the stream must outlive it.
class WorldTrace {
public:
    static void Start(std::int32_t worldId, std::ostream& out);
    static void Stop();
};
