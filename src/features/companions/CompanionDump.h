#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The companion model as text: each companion in display order with its level (stored and shown),
// line-up position, battle and lock flags, seconds until revival, power and red point; the line-up,
// the companion in battle, and the window's tab with its first tab's red point.
class CompanionDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
