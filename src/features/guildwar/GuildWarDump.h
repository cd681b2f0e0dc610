#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The guild activities as text: the guild lord's ladder, target, unlocked bosses, best times,
// flags, ranks and inspires; the escort's current cart, funds, carts and run; the guild tasks'
// stage, target, counts and takes left; the bonfire's phase, answers and dice; the guild war's
// stage flags and the last record of each kind.
class GuildWarDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
