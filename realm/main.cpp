// The realm executable: the loopback game server that the client's --connect option talks to.
// It prints the port it listens on and answers heartbeats until interrupted.

#include <charconv>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "realm/GameServer.h"
#include "realm/ResourceServer.h"
#include "realm/RoleAnswers.h"
#include "realm/RoleFixture.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
    std::uint16_t port = 0;
    double answerFor = -1;
    std::string resources;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--resources" && i + 1 < argc) {
            resources = argv[++i];
        } else if ((arg == "--answer-for" || arg == "--port") && i + 1 < argc) {
            const std::string text = argv[++i];
            const char* end = text.data() + text.size();
            if (arg == "--answer-for") {
                auto [stop, rc] = std::from_chars(text.data(), end, answerFor);
                if (text.empty() || rc != std::errc() || stop != end || answerFor < 0) {
                    std::cerr << "realm: --answer-for needs a number of seconds, not '" << text << "'\n";
                    return 2;
                }
            } else {
                int value = -1;
                auto [stop, rc] = std::from_chars(text.data(), end, value);
                if (text.empty() || rc != std::errc() || stop != end || value < 0 || value > 65535) {
                    std::cerr << "realm: --port needs a port number from 0 to 65535, not '" << text << "'\n";
                    return 2;
                }
                port = static_cast<std::uint16_t>(value);
            }
        } else {
            std::cerr << "usage: realm [--port N] [--answer-for SECONDS] [--resources DIR]\n"
                         "  --resources DIR       also serve DIR over HTTP, logging each request\n"
                         "  --port N              listen on N (default: a port chosen by the system)\n"
                         "  --answer-for SECONDS  stop answering heartbeats after that long\n";
            return arg == "--help" ? 0 : 2;
        }
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    // Declared first: the server's responders use it until the server stops.
    std::unique_ptr<realm::RoleAnswers> roleAnswers;
    realm::GameServer server;
    std::string error;
    if (!server.Start(error, "127.0.0.1", port)) {
        std::cerr << "realm: " << error << "\n";
        return 1;
    }
    server.AnswerHeartbeats(true);
    if (const std::optional<realm::RoleFixture> roles = realm::RoleFixture::LoadDemo(error)) {
        roles->AttachTo(server);
        roleAnswers = std::make_unique<realm::RoleAnswers>(realm::RoleAnswers::FromFixture(*roles));
        roleAnswers->AttachTo(server);
    } else {
        std::cerr << "realm: no demo roles: " << error << "\n";
    }
    std::unique_ptr<realm::ResourceServer> resourceServer;
    if (!resources.empty()) {
        resourceServer = std::make_unique<realm::ResourceServer>(resources);
        resourceServer->SetPrintRequests(true);
        if (!resourceServer->Start(error)) {
            std::cerr << "realm: resources: " << error << "\n";
            return 1;
        }
        std::cout << "realm: resources on " << resourceServer->HostPort() << std::endl;
    }
    std::cout << "realm: game server listening on 127.0.0.1:" << server.Port() << std::endl;
    int connections = 0;
    const auto started = std::chrono::steady_clock::now();
    while (!stopRequested) {
        const std::chrono::duration<double> running = std::chrono::steady_clock::now() - started;
        if (answerFor >= 0 && running.count() >= answerFor) {
            server.AnswerHeartbeats(false);
            std::cout << "realm: no longer answering heartbeats" << std::endl;
            answerFor = -1;
        }
        server.WaitForConnections(connections + 1, std::chrono::milliseconds(200));
        if (server.Connections() > connections) {
            connections = server.Connections();
            std::cout << "realm: client connected (" << connections << ")" << std::endl;
        }
    }
    if (resourceServer) resourceServer->Stop();
    server.Stop();
    std::cout << "realm: stopped after " << server.HeartbeatsAnswered() << " heartbeat answers" << std::endl;
    return 0;
}
