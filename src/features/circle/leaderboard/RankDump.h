#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The stored leaderboard answer as text: its board, filter, own place and score, then each row's
// place, role, name and board columns as the server sent them.
class RankDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
