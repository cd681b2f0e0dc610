#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/net/ConnectionDrop.h"

namespace realm {

class Realm;

// The game server's own options: its port, the heartbeats it answers, the time it goes away and
// the resource host it may serve beside it.
struct ServerOptions {
    static constexpr const char* kUsage =
        "  --port N                 the game server listens on N (default: a port chosen by the system)\n"
        "  --print-requests         print each request a desk reads, with its command id (and bytes)\n"
        "  --answer-for SECONDS     stop answering heartbeats after that long\n"
        "  --drop-at SECONDS --drop-for SECONDS\n"
        "                           SECONDS after the realm started, the game server closes every "
        "connection\n"
        "                           and refuses new ones; after the second SECONDS it accepts again on its "
        "port\n"
        "  --resources DIR          also serve DIR over HTTP as the resource host, logging each request\n"
        "  --resources-port N       the resource host's port (default: chosen); with --port, --list-port,\n"
        "                           --list-fallback-port and --auth-port a realm started again keeps its "
        "ports\n";

    std::uint16_t port = 0;
    double answerFor = -1;
    double dropAt = -1;
    double dropFor = -1;
    std::string resources;
    std::uint16_t resourcesPort = 0;
    bool printRequests = false;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // What the options ask together, once all are read.
    bool Check(std::string& error) const;
    // The drop the options ask for, if any.
    std::optional<ConnectionDrop> Drop() const;

    // A port number from 0 to 65535 for the option, else `error` set.
    static bool Port(const std::string& option, const std::string& text, std::uint16_t& into,
                     std::string& error);
    // The requests printed when asked; the resource host, when asked, started once every area is
    // attached.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
