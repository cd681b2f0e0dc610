/*
 * Reads the switch that turns the friend desk and the mailbox on, then hooks both to a server with
 * request printing enabled; without it, the realm path still makes both desks and hands them to
 * Steps, but attaches neither.
 */
#include "realm/friends/FriendOptions.h"

#include "realm/Realm.h"

namespace realm {

bool FriendOptions::Take(int& i, int, char** argv, std::string&) {
    if (std::string(argv[i]) != "--friends") return false;
    desk = true;
    return true;
}

void FriendOptions::AttachTo(GameServer& server, FriendDesk& friends, MailDesk& mail) const {
    if (!desk) return;
    friends.SetPrintRequests(true);
    friends.AttachTo(server);
    mail.SetPrintRequests(true);
    mail.AttachTo(server);
}

bool FriendOptions::AttachTo(Realm& realm) {
    FriendDesk& friends = realm.Make<FriendDesk>();
    MailDesk& mail = realm.Make<MailDesk>();
    AttachTo(realm.Server(), friends, mail);
    realm.Steps(friends);
    realm.Steps(mail);
    return true;
}

}  // namespace realm
