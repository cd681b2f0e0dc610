#pragma once

#include <ostream>

namespace host {
class Facade;
}

// The lords and the live-point boxes as text, one a line: each lord's id, type, state, seconds,
// health and presence; the day's live points and each box's state. Nothing without the models.
class ActivityExtrasDump {
public:
    static void Write(std::ostream& out, host::Facade& facade);
};
