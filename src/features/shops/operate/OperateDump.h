#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The operations events as text, when the facade keeps them: how many run, and per event its rows
// with their state and times left.
class OperateDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
    static const char* StateName(int state);
};
