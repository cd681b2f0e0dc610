#pragma once

#include <iosfwd>

// The developer dump of the scene arrival and what it drives: the boss bar, the arrivals begun and
// ended, and the day and night clock ("--:--" while the clock window shows no time).
class ArrivalDump {
public:
    static void Write(std::ostream& out);
};
