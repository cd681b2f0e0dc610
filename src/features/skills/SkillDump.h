#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The skill model as text: the slots, the genre with its skills and resets, the life skills, the
// practice, and the red tips checked afresh.
class SkillDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
