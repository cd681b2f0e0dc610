#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The friend circle as text: the base address, whether each set of the store's credentials is
// held (never their values) and whether a refresh waits, the unread mark and the callbacks that
// wait for an answer.
class CircleDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
