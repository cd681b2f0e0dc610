#pragma once

#include <ostream>

// The head-bar layer as text, for --dump-ui and the tests: one line per bar (character id, name
// markup, title, hp fill, shown or hidden), then the numbers and buff floats in flight.
class HeadBarDump {
public:
    static void Write(std::ostream& out);
};
