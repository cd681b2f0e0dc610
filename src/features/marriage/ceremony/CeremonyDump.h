#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The wedding ceremony as text: the player's part, the wedding time and the next wave as the screen
// counts them, the candy count, the wave's red packets, the couple and whether the screen is open.
class CeremonyDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
