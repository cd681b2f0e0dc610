#pragma once

#include <iosfwd>

// The dragon gate's model as text: the gate the team is due to challenge, the player's own
// progress (scene, count, best gates of today and this month) and one entry per team member.
class DragonDump {
public:
    static void Write(std::ostream& out);
};
