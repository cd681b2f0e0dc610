#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The sworn model as text: the current and the confirmed group (id, name, photo permission,
// members with their seniority), the votes of the formation and whether it creates or adds; then
// the mentorship.
class SwornDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
