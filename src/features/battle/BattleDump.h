#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The battle activities as text: so far the ring duel: whether the hero stands in the ring area or
// in the arena, the acceptance switch, the last challenge, and its three windows (open or not, the
// challenge's text, the count-down's digits and whether its mask still shows, the result picture);
// the hundred-weapons raid's camp and waves and its seven windows, each open with what it shows or
// closed; then the camps (CampDump).
class BattleDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
