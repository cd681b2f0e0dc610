#pragma once

#include <ostream>

namespace host {
class Facade;
}

// The novice guide as text: the pending trigger, the current step of each group the server's
// progress named, and the overlay's target (its path and whether a step is on screen).
class NoviceDump {
public:
    static void Write(std::ostream& out, host::Facade& facade);
};
