#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The welfare window's model as text: the tab list, the red-point map, the online thresholds with
// their states and the next one waited for, the fund boxes and bowl days, the questionnaire group,
// then the lines the seven-day and find-back tabs add of their own.
class WelfareDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
