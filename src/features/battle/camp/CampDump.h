#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The camps as text: the camp record and the last camp PvP scores, the fight info panel and the
// stronghold bar as the player sees them, and the kill banner with the results waiting for it and
// the streak panel.
class CampDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
