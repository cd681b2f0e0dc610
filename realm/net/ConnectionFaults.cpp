/*
 * Simulates connection failures by destroying and recreating the server behind one remembered
 * port; a null server_ is the refusing state.
 */
#include "realm/net/ConnectionFaults.h"

#include <stdexcept>

#include "realm/net/GameServer.h"

namespace realm {

// server_ is declared before port_, so it is already set when port_ reads from it.
ConnectionFaults::ConnectionFaults(std::unique_ptr<GameServer> server)
    : server_(std::move(server)), port_(server_ ? server_->Port() : 0) {
    if (!server_ || port_ == 0) throw std::invalid_argument("ConnectionFaults: the server is not listening");
    server_->AnswerHeartbeats(true);
}

// Defaulted here because unique_ptr needs the complete GameServer type to delete it.
ConnectionFaults::~ConnectionFaults() = default;

void ConnectionFaults::Drop() {
    if (server_) server_->DropClient();
}

void ConnectionFaults::Refuse() {
    if (!server_) return;
    server_->Stop();
    server_.reset();
}

bool ConnectionFaults::Accept(std::string& error) {
    if (server_) return true;
    auto server = std::make_unique<GameServer>();
    // On failure server_ stays null, so Accept can be tried again.
    if (!server->Start(error, "127.0.0.1", port_)) return false;
    server->AnswerHeartbeats(answering_);
    server_ = std::move(server);
    return true;
}

void ConnectionFaults::Stall() {
    answering_ = false;
    if (server_) server_->AnswerHeartbeats(false);
}

void ConnectionFaults::Resume() {
    answering_ = true;
    if (server_) server_->AnswerHeartbeats(true);
}

}  // namespace realm
