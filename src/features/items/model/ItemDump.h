#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The item model as text: per place its records (cell, item id, count, bind, lock, tab), the cell
// counts and the three automatic switches.
class ItemDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
