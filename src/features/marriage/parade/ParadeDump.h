#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The wedding list and the parade as text: the weddings running, the parade with its couple, its
// start and the place kept for the next position answer, and whether the player parades here.
class ParadeDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
