#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The quest model as text: each held task with its counters and, when it has one, its executor's
// step, state and automatic flag; the fortune chain; the executors of tasks no longer held; the
// venture rumours and hearsay slots; the automatic hand-in flag.
class QuestDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
