#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The cards and first recharge as text: each card's bought flag, days left and takes waiting; the
// yuan paid, the page the first-recharge window opens on, whether its HUD entry shows, and each
// reward's state.
class CardsDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
