#include "realm/friends/FriendOptions.h"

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

}  // namespace realm
