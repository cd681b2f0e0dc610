/*
 * Brings up the login side in dependency order: the game server and its desks, the TLS identity,
 * the auth service, the accounts with their credential files, and the server list last. Start
 * returns false at the first step that fails, with the reason in error, and leaves what already
 * runs to Stop or the destructor. Stop takes the list down first and the game server last.
 */
#include "realm/login/LoginRealm.h"

#include <filesystem>
#include <system_error>

#include "realm/net/TlsServer.h"

namespace realm {

// auth_ is built on desk_, which the class declares before it, so the desk is constructed earlier
// and destroyed later.
LoginRealm::LoginRealm() : auth_(desk_) {}

LoginRealm::~LoginRealm() { Stop(); }

bool LoginRealm::Start(std::string& error, const Options& options) {
    if (!server_.Start(error, "127.0.0.1", options.gamePort)) return false;
    server_.AnswerHeartbeats(true);
    desk_.AllowSuperLogin(options.allowSuperLogin);
    desk_.AttachTo(server_);
    orders_.AttachTo(server_);
    cards_.AttachTo(server_);
    orders_.DeliverTo(cards_);
    renames_.AttachTo(server_);
    identity_ = TlsIdentity::Make(error);
    if (!identity_) return false;
    if (!options.caFile.empty() && !identity_->WritePem(options.caFile, error)) return false;
    if (!auth_.Start(error, identity_, options.authPort)) return error = "auth: " + error, false;
    if (!options.signInFile.empty() && !desk_.WriteSignInFile(options.signInFile, "demo", error))
        return false;
    if (!options.freshSignInFile.empty()) {
        desk_.AddAccount(LoginDesk::FreshAccount());
        if (!desk_.WriteSignInFile(options.freshSignInFile, "fresh", error)) return false;
    }
    if (options.players > 0) {
        std::error_code made;
        std::filesystem::create_directories(options.playersFolder, made);
        if (made)
            return error = "cannot make " + options.playersFolder.string() + ": " + made.message(), false;
    }
    for (int n = 1; n <= options.players; ++n) {
        const Account player = LoginDesk::PlayerAccount(n);
        desk_.AddAccount(player);
        if (!desk_.WriteSignInFile(options.playersFolder / (player.iuid + ".json"), player.iuid, error))
            return false;
    }
    // The port and the auth URL are read only now because a requested port of 0 leaves the choice
    // to the system.
    listed_.serverPort = server_.Port();
    listed_.authAddServerIp = auth_.AuthUrl();
    list_.SetServers({listed_});
    if (!list_.Start(error, options.listPort, options.listFallbackPort,
                     options.listHttps ? identity_ : nullptr))
        return error = "server list: " + error, false;
    return true;
}

void LoginRealm::Stop() {
    list_.Stop();
    auth_.Stop();
    server_.Stop();
}

}  // namespace realm
