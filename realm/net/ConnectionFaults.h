#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace realm {

class GameServer;

// Puts the game server through the failures a client must survive, on one fixed port: dropping
// the client's connection, refusing new ones, and stalling (the connection stays, nothing is
// answered).
class ConnectionFaults {
public:
    // Takes over a started server; it answers heartbeats until Stall.
    explicit ConnectionFaults(std::unique_ptr<GameServer> server);
    ~ConnectionFaults();

    // The server listening now; after Refuse and Accept it is a new one (its record starts empty).
    GameServer& server() { return *server_; }
    std::uint16_t Port() const { return port_; }

    // Closes the client's connection; new connections are still accepted.
    void Drop();
    // Stops listening and closes every connection: connects to the port are refused.
    void Refuse();
    // Listens again on the same port with a fresh server, answering heartbeats unless stalled.
    bool Accept(std::string& error);
    bool refusing() const { return !server_; }
    // Stops answering heartbeats; Resume answers them again.
    void Stall();
    void Resume();

private:
    std::unique_ptr<GameServer> server_;
    std::uint16_t port_;
    bool answering_ = true;
};

}  // namespace realm
