#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The marriage record and the wedding confirmation as text: married or not, the lover, the step
// passed and the parade flag; the last answer relayed, the couple and both sides' marks.
class MarriageDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
