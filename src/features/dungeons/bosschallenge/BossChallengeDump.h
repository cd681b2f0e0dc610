#pragma once

#include <iosfwd>

// The boss and school challenges as text: every boss dungeon's report (hit points and the guilds'
// damage), the open auction entries with their prices and top bidders, the dealt records, and the
// school grades with their opponents' times and the boxes taken.
class BossChallengeDump {
public:
    static void Write(std::ostream& out);
};
