#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The shops' state as text: the score shop's tab, row and quantity; the market window's tab and open
// children, its buy window's offer and its confirmation's question; the booth browser's page; the
// own booth page's cells; the exchange's open mode, its type, counts and the shortage it was opened
// for, the two automatic modes, and whether a request waits to be repeated; the operations events'
// rows with their states.
class ShopsDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
