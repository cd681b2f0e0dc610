#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "realm/login/ListService.h"
#include "realm/login/LoginRealm.h"

namespace realm {

class Realm;

// The login side's options: the server list and its notices, the auth and test-account services,
// the files the client's sign-in reads and the account login's queue.
struct LoginOptions {
    static constexpr const char* kUsage =
        "  --list-port N            the server-list and notice service's primary port (default: chosen)\n"
        "  --list-fallback-port N   its fallback port (default: chosen)\n"
        "  --list-https             the server-list and notice service speaks HTTPS (the auth's "
        "certificate)\n"
        "  --list-fault WHERE:PAGE:FAULT\n"
        "                           WHERE primary|fallback, PAGE list|notice, FAULT "
        "fail=N|stall|notjson|empty\n"
        "  --notice TITLE=CONTENT   a notice of the notice page (repeatable)\n"
        "  --notice-eject           the notice page asks for the board to open by itself\n"
        "  --auth-port N            the HTTPS auth and test-account port (default: chosen)\n"
        "  --ca-file FILE           write the realm's certificate (PEM) there, for the client's http.caFile\n"
        "  --sign-in-file FILE      write the demo account's sign-in credential there (mode 0600)\n"
        "  --fresh-sign-in-file FILE\n"
        "                           the same for the second demo account \"fresh\", without roles\n"
        "  --players N DIR          N more accounts for as many clients, \"player1\" to \"playerN\", each\n"
        "                           with one role (\"行者1\"...): each one's sign-in credential in\n"
        "                           DIR/playerK.json (the folder is made when missing; N up to 64)\n"
        "  --bridge-script FILE     write a scripted Android side (mode 0600) whose channel login the\n"
        "                           auth service accepts, for the client's --bridge\n"
        "  --bridge-roles           the scripted Android side's account holds the demo account's roles\n"
        "  --bridge-channel ID      that build's platform id (default quarnel): a store channel the Android\n"
        "                           side carries (XiaoMi, YSDK, Huawei, Oppo, Vivo, 360, 4399, ...)\n"
        "  --test-account NAME:PASSWORD  an account of the test-account service (repeatable)\n"
        "  --accept-channel CHANNEL:TOKEN:UID  a channel login the auth service accepts (repeatable)\n"
        "  --allow-super-login      answer the super login 1028\n"
        "  --login-queue P[,P...]   queue the next account login: these places, one a second, then the "
        "answer\n";

    struct Fault {
        ListService::Side side;
        ListService::Page page;
        ListService::Script script;
    };

    static constexpr int kMostPlayers = 64;

    LoginRealm::Options realm;
    std::string bridgeScript;
    std::string bridgeChannel = "quarnel";
    bool bridgeRoles = false;
    std::vector<ListService::Notice> notices;
    bool noticeEject = false;
    std::vector<std::pair<std::string, std::string>> testAccounts;
    std::vector<std::vector<std::string>> channels;
    std::vector<std::uint32_t> queue;
    std::vector<Fault> faults;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The services scripted as the options say, each request printed.
    void AttachTo(LoginRealm& login) const;
    // Where the files the options name were written, the bridge script written last; false when
    // it cannot be.
    bool Announce(LoginRealm& login, std::string& error) const;
    // Starts the login realm and its game server, on the server options' port: the first area,
    // the one the others attach to.
    bool AttachTo(Realm& shared);
};

}  // namespace realm
