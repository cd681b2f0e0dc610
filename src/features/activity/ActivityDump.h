#pragma once

#include <ostream>

namespace host {
class Facade;
}

// Today's activity records as text, one a line: id, times done, box, the server's open flag, the
// state, the sort score and whether it is open by the clock; then the HUD reminders, newest first;
// "no activity model" without the proxy.
class ActivityDump {
public:
    static void Write(std::ostream& out, host::Facade& facade);
};
