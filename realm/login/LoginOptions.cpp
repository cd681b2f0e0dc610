#include "realm/login/LoginOptions.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <utility>

#include "realm/Realm.h"
#include "realm/login/BridgeScript.h"
#include "realm/login/LoginDesk.h"
#include "realm/login/LoginRealm.h"
#include "realm/net/ServerOptions.h"
#include "realm/script/OptionText.h"

namespace realm {

namespace {

// WHERE:PAGE:FAULT of --list-fault; none when malformed.
std::optional<LoginOptions::Fault> ParseFault(const std::string& text) {
    const auto parts = Split(text, ':', 3);
    LoginOptions::Fault fault{ListService::Side::Primary, ListService::Page::List, {}};
    if (parts.size() != 3 || (parts[0] != "primary" && parts[0] != "fallback") ||
        (parts[1] != "list" && parts[1] != "notice"))
        return std::nullopt;
    fault.side = parts[0] == "primary" ? ListService::Side::Primary : ListService::Side::Fallback;
    fault.page = parts[1] == "list" ? ListService::Page::List : ListService::Page::Notice;
    long long times = 0;
    if (parts[2] == "stall")
        fault.script.stall = true;
    else if (parts[2] == "notjson")
        fault.script.notJson = true;
    else if (parts[2] == "empty")
        fault.script.emptyList = true;
    else if (parts[2].rfind("fail=", 0) == 0 && Number(parts[2].substr(5), 1, 1000000, times))
        fault.script.failTimes = static_cast<int>(times);
    else
        return std::nullopt;
    return fault;
}

}  // namespace

bool LoginOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--allow-super-login") {
        realm.allowSuperLogin = true;
        return true;
    }
    if (arg == "--list-https") {
        realm.listHttps = true;
        return true;
    }
    if (arg == "--notice-eject") {
        noticeEject = true;
        return true;
    }
    if (arg == "--bridge-roles") {
        bridgeRoles = true;
        return true;
    }
    if (i + 1 >= argc) return false;
    if (arg == "--list-port" || arg == "--list-fallback-port" || arg == "--auth-port") {
        std::uint16_t& into = arg == "--list-port"            ? realm.listPort
                              : arg == "--list-fallback-port" ? realm.listFallbackPort
                                                              : realm.authPort;
        ServerOptions::Port(arg, argv[++i], into, error);
    } else if (arg == "--ca-file") {
        realm.caFile = argv[++i];
    } else if (arg == "--sign-in-file") {
        realm.signInFile = argv[++i];
    } else if (arg == "--fresh-sign-in-file") {
        realm.freshSignInFile = argv[++i];
    } else if (arg == "--players") {
        long long count = 0;
        if (i + 2 >= argc || !Number(argv[i + 1], 1, kMostPlayers, count)) {
            error = "--players needs a count from 1 to " + std::to_string(kMostPlayers) + " and a folder";
            return true;
        }
        realm.players = static_cast<int>(count);
        realm.playersFolder = argv[i + 2];
        i += 2;
    } else if (arg == "--bridge-script") {
        bridgeScript = argv[++i];
    } else if (arg == "--bridge-channel") {
        bridgeChannel = argv[++i];
        const auto known = BridgeScript::Platforms();
        if (std::find(known.begin(), known.end(), bridgeChannel) == known.end())
            error =
                "--bridge-channel names no store channel the Android side carries: '" + bridgeChannel + "'";
    } else if (arg == "--notice") {
        const auto parts = Split(argv[++i], '=', 2);
        if (parts.size() != 2)
            error = "--notice needs TITLE=CONTENT";
        else
            notices.push_back({parts[0], parts[1], static_cast<std::int32_t>(notices.size() + 1), 0, 0});
    } else if (arg == "--test-account") {
        const auto parts = Split(argv[++i], ':', 2);
        if (parts.size() != 2 || parts[0].empty())
            error = "--test-account needs NAME:PASSWORD";
        else
            testAccounts.emplace_back(parts[0], parts[1]);
    } else if (arg == "--accept-channel") {
        const auto parts = Split(argv[++i], ':', 3);
        if (parts.size() != 3 || parts[0].empty() || parts[1].empty() || parts[2].empty())
            error = "--accept-channel needs CHANNEL:TOKEN:UID";
        else
            channels.push_back(parts);
    } else if (arg == "--login-queue") {
        if (const auto places = Numbers(argv[++i], 0, 0x7FFFFFFF, 1000))
            queue.insert(queue.end(), places->begin(), places->end());
        else
            error = "--login-queue needs places like 3,2,1";
    } else if (arg == "--list-fault") {
        if (const std::optional<Fault> fault = ParseFault(argv[++i]))
            faults.push_back(*fault);
        else
            error = "--list-fault needs WHERE:PAGE:FAULT";
    } else {
        return false;
    }
    return true;
}

void LoginOptions::AttachTo(LoginRealm& login) const {
    AuthService& auth = login.auth();
    ListService& list = login.list();
    auth.SetPrintRequests(true);
    list.SetPrintRequests(true);
    for (const auto& [name, password] : testAccounts) auth.AddTestAccount(name, password);
    for (const auto& channel : channels) auth.AcceptChannelLogin(channel[0], channel[1], channel[2]);
    list.SetNotices(notices, noticeEject ? 1 : 0);
    for (const Fault& fault : faults) list.SetScript(fault.side, fault.page, fault.script);
    if (!queue.empty()) login.desk().SetQueue(queue);
}

bool LoginOptions::Announce(LoginRealm& login, std::string& error) const {
    if (!realm.caFile.empty()) std::cout << "realm: certificate in " << realm.caFile.string() << std::endl;
    if (!realm.signInFile.empty())
        std::cout << "realm: sign-in credential of demo in " << realm.signInFile.string() << std::endl;
    if (!realm.freshSignInFile.empty())
        std::cout << "realm: sign-in credential of fresh in " << realm.freshSignInFile.string() << std::endl;
    if (realm.players > 0)
        std::cout << "realm: sign-in credentials of player1 to player" << realm.players << " in "
                  << realm.playersFolder.string() << std::endl;
    if (bridgeScript.empty()) return true;
    // The callback object the client's package run gives the channel's callback handler.
    const std::optional<BridgeScript> script = BridgeScript::For(login.auth(), bridgeChannel);
    if (!script->Write(bridgeScript, "SDKCallback", error)) return false;
    if (bridgeRoles) {
        // The channel's account is the demo player's: its roles enter the world as the demo's do.
        Account channelAccount = LoginDesk::DemoAccount();
        channelAccount.iuid = script->uid;
        login.desk().AddAccount(std::move(channelAccount));
    }
    std::cout << "realm: bridge script in " << bridgeScript << std::endl;
    return true;
}

bool LoginOptions::AttachTo(Realm& shared) {
    LoginRealm& login = shared.Make<LoginRealm>();
    LoginRealm::Options options = realm;
    options.gamePort = shared.Of<ServerOptions>().port;
    AttachTo(login);
    std::string error;
    if (!login.Start(error, options)) {
        std::cerr << "realm: " << error << "\n";
        return false;
    }
    shared.SetLogin(login);
    login.cards().SetPrintRequests(true);
    // The login queue moves once a second.
    shared.Steps([&login, last = std::chrono::steady_clock::now()]() mutable {
        const auto now = std::chrono::steady_clock::now();
        if (now - last < std::chrono::seconds(1)) return;
        last = now;
        login.desk().StepQueue();
    });
    shared.Tell([&login, https = options.listHttps](std::string&) {
        std::cout << "realm: server list" << (https ? " (https)" : "")
                  << " on 127.0.0.1:" << login.list().Port(ListService::Side::Primary)
                  << " fallback 127.0.0.1:" << login.list().Port(ListService::Side::Fallback) << std::endl;
        std::cout << "realm: auth on " << login.auth().AuthUrl()
                  << " test accounts on https://127.0.0.1:" << login.auth().Port() << AuthService::kAccountPath
                  << std::endl;
        return true;
    });
    shared.WhenReady([this, &login](std::string& error) { return Announce(login, error); });
    shared.AtStop([&login] { login.Stop(); });
    return true;
}

}  // namespace realm
