#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The soul-stone model as text: each cell's level, the melting luck, each suit's stage and its
// affixes' points, the red point, and each worn stone's power and cell bonus.
class SoulStoneDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
