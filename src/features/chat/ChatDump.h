#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The chat model as text: the stored lines per channel (index, sender, text), the input history,
// the keys of the received items and the private partners with their message counts.
class ChatDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
