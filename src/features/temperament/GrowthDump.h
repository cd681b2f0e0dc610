#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The growth guides as text: the grow-up reasons, the day's divination record, each growth-task
// chapter with its tasks, the score, the claimed boxes and the time left, the power level and every
// guide row's rating.
class GrowthDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
