#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/script/DueList.h"
#include "realm/script/DueSend.h"

namespace realm {

// The role a connection plays, as the login desk knows it; none before a role entered.
using RoleOfPeer = std::function<std::optional<std::int64_t>(GameServer::PeerId peer)>;
// The hero a connection plays in the world, and the scene it stands in; none before it spawned.
using HeroOfPeer = std::function<std::optional<std::int32_t>(GameServer::PeerId peer)>;
using SceneOfPeer = std::function<std::optional<std::int32_t>(GameServer::PeerId peer)>;

// The open connections that play the role, oldest first; none without a lookup.
std::vector<GameServer::PeerId> PeersOf(const GameServer& server, const RoleOfPeer& roles, std::int64_t role);
// The open connections that play any of the roles, oldest first whatever the roles' order (a
// couple, a team); none without a lookup.
std::vector<GameServer::PeerId> PeersOfAny(const GameServer& server, const RoleOfPeer& roles,
                                           const std::vector<std::int64_t>& wanted);
// Every open connection that plays a role, with the role it plays, oldest first; none without a
// lookup. Each connection's role is asked once.
struct PeerRole {
    GameServer::PeerId peer = 0;
    std::int64_t role = 0;
};
std::vector<PeerRole> RolesOfPeers(const GameServer& server, const RoleOfPeer& roles);

// What every desk of the realm shares: answers on the server's reader threads and the realm's loop
// reach its state under one lock; the realm executable has it print each request; and the sends it
// scripts for later wait in one due list that the loop's Step() empties as their times come.
class Desk {
public:
    // Each request as a line on standard output (the realm executable).
    void SetPrintRequests(bool on) {
        std::lock_guard lock(mutex_);
        print_ = on;
    }

    // Sends the payloads whose time has come to their connections; called from the realm's loop.
    // Nothing before the desk is attached. A desk whose later work is more than a send does it here.
    virtual void Step();

    virtual ~Desk() = default;

protected:
    Desk() = default;
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    bool Printing() const {
        std::lock_guard lock(mutex_);
        return print_;
    }
    // The server Step() sends to, once the desk answers it.
    void SendLaterOn(GameServer& server) {
        std::lock_guard lock(mutex_);
        server_ = &server;
    }
    // The entries of the desk's own due list whose time has come, taken under the lock, with the
    // server they go to (none before the desk is attached) and the print flag, read under it too.
    template <class Due>
    std::vector<Due> TakeDueNow(std::vector<Due>& due, GameServer*& server, bool& print) {
        std::lock_guard lock(mutex_);
        server = server_;
        print = print_;
        return TakeDue(due, std::chrono::steady_clock::now());
    }
    // One of the desk's settings, set under its lock: the realm sets them while attaching, the
    // tests while the desk answers.
    template <class Field, class Value>
    void SetLocked(Field& field, Value&& value) {
        std::lock_guard lock(mutex_);
        field = std::forward<Value>(value);
    }
    // A payload for the connection once `at` has come; the caller holds the lock.
    void Later(GameServer::PeerId peer, Bytes payload, std::chrono::steady_clock::time_point at) {
        dueSends_.push_back({peer, std::move(payload), at});
    }

    mutable std::mutex mutex_;
    bool print_ = false;
    std::vector<DueSend> dueSends_;
    GameServer* server_ = nullptr;
};

}  // namespace realm
