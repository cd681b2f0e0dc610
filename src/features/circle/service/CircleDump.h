#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The friend circle as text: the base address, whether each set of the store's credentials is
// held (never their values) and whether a refresh waits, the unread mark, the callbacks that wait
// for an answer, the feeds' sizes, whose personal card is held and the gift and medal slots.
class CircleDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
