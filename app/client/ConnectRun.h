#pragma once

#include <optional>
#include <string>

struct ClientOptions;

// "HOST:PORT" or "[IPv6]:PORT" split; none for a malformed text (error says why).
struct ConnectTarget {
    std::string host;
    int port = 0;
};
std::optional<ConnectTarget> ParseConnectTarget(const std::string& text, std::string& error);

// The developer road of --connect: straight to a game server, skipping start-up and login, with
// the frame loop at 30 frames a second until --run-seconds have passed (or for ever). Returns the
// process's exit code.
int RunConnect(const ClientOptions& options);
