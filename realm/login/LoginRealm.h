#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "realm/login/AuthService.h"
#include "realm/login/ListService.h"
#include "realm/login/LoginDesk.h"
#include "realm/net/GameServer.h"
#include "realm/recharge/CardDesk.h"
#include "realm/recharge/OrderDesk.h"
#include "realm/role/RenameDesk.h"

namespace realm {

class TlsIdentity;

// The whole login side of the realm in one piece, as the executable runs it and as a test starts
// it in-process: the game server with its login desk (heartbeats answered), the TLS identity, the
// HTTPS auth and test-account services and the server list, which names this game server and
// this auth address. Tests reach each part to script it or read what it received.
class LoginRealm {
public:
    struct Options {
        std::uint16_t gamePort = 0;  // 0: chosen by the system
        std::uint16_t listPort = 0;
        std::uint16_t listFallbackPort = 0;
        std::uint16_t authPort = 0;
        bool listHttps = false;
        std::filesystem::path caFile{};      // empty: the certificate is not written
        std::filesystem::path signInFile{};  // empty: no credential is written
        // The role-less account "fresh" and its credential; empty: neither.
        std::filesystem::path freshSignInFile{};
        // The accounts for many clients, "player1" to "player<players>", each with one role; each
        // one's credential in "player<n>.json" of the folder.
        int players = 0;
        std::filesystem::path playersFolder{};
        bool allowSuperLogin = false;
    };

    LoginRealm();
    ~LoginRealm();
    LoginRealm(const LoginRealm&) = delete;
    LoginRealm& operator=(const LoginRealm&) = delete;

    bool Start(std::string& error, const Options& options);
    bool Start(std::string& error) { return Start(error, Options{}); }
    void Stop();

    GameServer& server() { return server_; }
    LoginDesk& desk() { return desk_; }
    AuthService& auth() { return auth_; }
    ListService& list() { return list_; }
    OrderDesk& orders() { return orders_; }
    CardDesk& cards() { return cards_; }
    RenameDesk& renames() { return renames_; }
    const TlsIdentity& identity() const { return *identity_; }
    // The same identity, for another service that speaks TLS beside these.
    std::shared_ptr<const TlsIdentity> shared_identity() const { return identity_; }
    // The one server the list names (its id 1, this game server, this auth address).
    const ListService::Server& listed() const { return listed_; }

private:
    GameServer server_;
    LoginDesk desk_;
    AuthService auth_;
    ListService list_;
    OrderDesk orders_;
    CardDesk cards_;
    RenameDesk renames_;
    std::shared_ptr<const TlsIdentity> identity_;
    ListService::Server listed_;
};

}  // namespace realm
