#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The enhancement model as text: each slot with its level (stage and step) and its three gem
// holes, the strengthening red point, and each activated advancement stage with its washes, kept
// and rolled attribute rows, and the advancement red point.
class EnhanceDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
