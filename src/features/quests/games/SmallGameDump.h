#pragma once

#include <iosfwd>

// The running mini-game as text: its type and the state a player would see of it (the drum's bar,
// the joined dots, the cleared pixels, the taps, the ring's angle, the drawn stick); a line saying
// none when the host shows no game.
class SmallGameDump {
public:
    static void Write(std::ostream& out);
};
