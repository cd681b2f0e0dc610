#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The arena and battlefield model as `--dump-battle` prints it: scores and tiers' inputs, the match
// id, the time records, boxes, tasks and camps.
struct BattleModelDump {
    static void Write(std::ostream& out, const host::Facade& facade);
};
