#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The guild model as text: the own guild's record (id, name, founding or established, members and
// the responders it needs, buildings, funds, notice), its members with position, online state and
// leave, the applicants, the guild list's entries and the page the open guild window shows.
class GuildDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
