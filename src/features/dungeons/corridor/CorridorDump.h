#pragma once

#include <iosfwd>

// The endless corridor's record as text: the levels, points and offers of its screen, the mode and
// blessings of the next entry, and the stage, floor, progress and clock of the current run.
class CorridorDump {
public:
    static void Write(std::ostream& out);
};
