#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The fashion model as text: the treasure-point level and points, the look on the hero, each
// appearance (id, worn state, unlock period, deadline) in list order, and the look held for another
// role while the fashion screen is open.
class FashionDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
