#pragma once

#include <ostream>

namespace host {
class Facade;
}

// The unlock state as text: the open and the closed systems, the pop-up's queue and the level
// rewards (their state, the taken ids and what is untaken); "no unlock model" without the proxy.
class UnlockDump {
public:
    static void Write(std::ostream& out, host::Facade* facade);
};
