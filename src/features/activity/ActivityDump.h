#pragma once

#include <ostream>

namespace host {
class Facade;
}

// The activity records as text, one a line: id, times done, box, the server's open flag and the
// state; then the HUD reminders, newest first; "no activity model" without the proxy.
class ActivityDump {
public:
    static void Write(std::ostream& out, host::Facade& facade);
};
