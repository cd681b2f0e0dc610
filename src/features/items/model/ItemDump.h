#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The item model as text: per place its records (cell, item id, count, bind, lock, tab), the cell
// counts, the three automatic switches, the stove with its two red points, the medicine slots with
// the pool and the auto-recover rate, and the quick-use queue.
class ItemDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
