#pragma once

#include <ostream>

namespace host {
class Facade;
}

// The role model as text, a line each: the record's fields, every attribute (id, table name,
// display text), every held balance with its total. What a facade lacks prints as a line saying so.
// The subsystems that keep more of the role (buffs, server level, VIP, titles) add their lines
// through Extend.
class RoleDump {
public:
    using Section = void (*)(std::ostream& out, const host::Facade& facade);

    static void Write(std::ostream& out, const host::Facade& facade);
    // Appends a section printed after the record, the attributes and the balances.
    static void Extend(Section section);
    static void ResetForTests();
};
