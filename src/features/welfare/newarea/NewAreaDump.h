#pragma once

#include <iosfwd>

class NewAreaProxy;

// The new-server events as text, one line per event held, by kind: its row, Param0 and the whole
// seconds left (negative once it ran out); "none" without events, and whether the HUD shows the
// new-server entry.
class NewAreaDump {
public:
    static void Write(std::ostream& out, const NewAreaProxy* events);
};
