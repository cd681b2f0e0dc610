#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The item model as text: per place its records (cell, item id, count, bind, lock, tab), the cell
// counts, the three automatic switches, and the stove with its two red points.
class ItemDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
