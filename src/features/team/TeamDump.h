#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The team model as text: the player's team and raid group with each member's flags, health,
// scene, position, looks and buffs; the list counts, applicants, applied ids, the three filters, the
// acted flag with the away-report windows, and the help record.
class TeamDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
    // The team platform as the player sees it: closed, or its tab, the two list conditions, the
    // selected nodes of its trees and the counts of its lists.
    static void WritePlatform(std::ostream& out, const host::Facade& facade);
};
