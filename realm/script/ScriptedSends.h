#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class Realm;

// Messages given on the command line as they travel, sent as they are, whatever they hold: once a
// connection's HUD is ready (its request 19525), each goes to it, in option order, S seconds
// later when given. Each send is told ("realm: sent 20101 (6 bytes)"), and so is the first
// heartbeat the connection sends after the last of them ("realm: a heartbeat after the sent
// messages"): the client is still running its frames.
class ScriptedSends : public Desk {
public:
    static constexpr const char* kUsage =
        "  --send ID:HEX[@S]        once the HUD is ready (S seconds later), the message of command ID\n"
        "                           with the body HEX (two hex digits a byte; none: empty), as given\n"
        "                           (repeatable)\n";

    // Takes the option at argv[i] with its value (advancing i); false when it is not this one. A
    // malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    void AttachTo(GameServer& server);
    // The same on the realm's server, stepped by its loop.
    bool AttachTo(Realm& realm);
    // Sends what is due; the realm's loop calls it.
    void Step() override;

    bool Empty() const { return entries_.empty(); }
    // The payload of "ID:HEX"; none when ID is no command id or HEX no whole bytes.
    static std::optional<Bytes> Parse(const std::string& idAndHex);

private:
    struct Entry {
        Bytes payload;
        double seconds = 0;
    };

    std::vector<Entry> entries_;
    // The sends still waiting, by connection; a connection is scheduled once.
    std::map<GameServer::PeerId, std::size_t> waiting_;
    std::set<GameServer::PeerId> told_;
};

}  // namespace realm
