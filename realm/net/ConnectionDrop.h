#pragma once

#include <string>

namespace realm {

class GameServer;

// A drop of the game server on the realm's clock: at a moment it closes every connection and
// refuses new ones, and after a pause it accepts again on the same port, so that a client's way
// through a lost connection and back can be shown.
class ConnectionDrop {
public:
    enum class Event { None, Dropped, Accepting, Failed };

    // Seconds of the realm's clock: when to drop, and for how long to refuse.
    ConnectionDrop(double at, double pause) : at_(at), pause_(pause) {}

    // Does what is due at that moment of the realm's clock, once each; Failed (with the reason)
    // when the server could not listen again, in which case the next step tries once more.
    Event Step(GameServer& server, double now, std::string& error);

    double at() const { return at_; }
    double pause() const { return pause_; }
    bool done() const { return accepting_; }

private:
    double at_;
    double pause_;
    bool dropped_ = false;
    bool accepting_ = false;
};

}  // namespace realm
