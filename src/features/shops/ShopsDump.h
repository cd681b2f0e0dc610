#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The shops' state as text: the booth browser's page, the own booth page's cells, the exchange's
// open mode, its type, counts and the shortage it was opened for, the two automatic modes, and
// whether a request waits to be repeated.
class ShopsDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
