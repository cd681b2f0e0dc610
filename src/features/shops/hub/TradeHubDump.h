#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The trade hub's state as text: the page shown and the tabs' red points, the mall's selected row
// with its count and bought/limit counter, and the chamber of commerce's chosen good with its
// count and quota left.
class TradeHubDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
