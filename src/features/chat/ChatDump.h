#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The chat model as text: the stored lines per channel (index, sender, text), the input history,
// the keys of the received items and the private partners with their message counts; then the
// horn bar's waiting texts, the envelopes with their takers and the welfare packets.
class ChatDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);

private:
    static void WriteHorn(std::ostream& out, const host::Facade& facade);
    static void WriteEnvelopes(std::ostream& out, const host::Facade& facade);
};
