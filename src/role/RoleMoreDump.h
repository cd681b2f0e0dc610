#pragma once

#include <ostream>

namespace host {
class Facade;
}

// The role dump's lines of the own buffs, the server level and day, the VIP level and the titles.
struct RoleMoreDump {
    static void Write(std::ostream& out, const host::Facade& facade);
};
