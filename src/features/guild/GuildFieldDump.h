#pragma once

#include <ostream>

namespace host {
class Facade;
}

// The guild's flowers and quiz step as text, one a line: each flower's point, owner, seed, stage
// and waterings needed; the quiz step and its text. Nothing without the guild model.
class GuildFieldDump {
public:
    static void Write(std::ostream& out, host::Facade& facade);
};
