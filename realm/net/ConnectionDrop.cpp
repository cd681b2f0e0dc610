/*
 * Two flags carry one drop from waiting through refusing to accepting, at most one transition per
 * Step, so the caller must keep polling.
 */
#include "realm/net/ConnectionDrop.h"

#include "realm/net/GameServer.h"

namespace realm {

ConnectionDrop::Event ConnectionDrop::Step(GameServer& server, double now, std::string& error) {
    if (!dropped_) {
        if (now < at_) return Event::None;
        server.StopAccepting();
        dropped_ = true;
        return Event::Dropped;
    }
    // With at_ 10 and pause_ 5, refusal lasts until 15.
    if (accepting_ || now < at_ + pause_) return Event::None;
    if (!server.AcceptAgain(error)) return Event::Failed;
    accepting_ = true;
    return Event::Accepting;
}

}  // namespace realm
