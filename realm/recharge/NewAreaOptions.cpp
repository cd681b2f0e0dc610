/*
 * Turns the command-line options into settings and puts them on the event desk. Take is offered
 * one argument at a time, and AttachTo runs once all are read.
 */
#include "realm/recharge/NewAreaOptions.h"

#include <utility>
#include <cstdint>

#include "realm/Realm.h"
#include "realm/login/LoginDesk.h"
#include "realm/net/GameServer.h"
#include "realm/recharge/NewAreaDesk.h"
#include "realm/script/OptionText.h"

namespace realm {

// True means the argument was one of these, even when its value is bad; the caller must check
// error as well.
bool NewAreaOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--new-area") {
        desk = true;
        return true;
    }
    if (arg == "--new-area-empty") {
        long long value = 0;
        // The bound is tested before i moves on to the value, so a missing value is not read past
        // argv.
        if (i + 1 >= argc || !Number(argv[++i], 1, 1000000, value))
            error = "--new-area-empty needs a count from 1";
        emptyAt = static_cast<int>(value);
        desk = true;
        return true;
    }
    if (arg == "--rank-hold") {
        long long value = 0;
        if (i + 1 >= argc || !Number(argv[++i], 1, 7, value)) error = "--rank-hold needs a day from 1 to 7";
        holdDay = static_cast<std::int32_t>(value);
        desk = true;
        return true;
    }
    return false;
}

void NewAreaOptions::AttachTo(GameServer& server, NewAreaDesk& events, RoleOfPeer roles) const {
    if (!desk) return;
    // Set before the handlers are registered, so the very first request meets them.
    if (emptyAt) events.AnswerEmptyAt(*emptyAt);
    if (holdDay) events.HoldRankDay(*holdDay);
    events.SetPrintRequests(true);
    events.AttachTo(server, std::move(roles));
}

bool NewAreaOptions::AttachTo(Realm& realm) {
    // The desk is made even without options; it then gets no handlers.
    NewAreaDesk& events = realm.Make<NewAreaDesk>();
    AttachTo(realm.Server(), events, realm.Logins().Roles());
    realm.Steps(events);
    return true;
}

}  // namespace realm
