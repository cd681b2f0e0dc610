#pragma once

#include <string>

#include "realm/friends/FriendDesk.h"
#include "realm/friends/MailDesk.h"

namespace realm {

class Realm;

// The realm's friend options, read from the command line beside the others:
//   --friends   the friend desk and the mailbox
struct FriendOptions {
    static constexpr const char* kUsage =
        "  --friends                the friend desk: on 6016 three friends (two online, one in a custom\n"
        "                           group), a blacklisted role, two custom groups and two applications;\n"
        "                           online changes 3 s later; searches, recommendations, adding, deleting,\n"
        "                           blacklisting and group edits answered with new lists; two wishes at\n"
        "                           2 s, an answer to the player's wish at 6 s, gift questions answered and\n"
        "                           a popularity gift at 8 s; the mailbox: five mails at role entry, a\n"
        "                           sixth at 40 s, every mail request answered\n";

    bool desk = false;

    // Takes the option at argv[i]; false when it is not this one.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // Both desks on the server, printing each request; nothing without --friends.
    void AttachTo(GameServer& server, FriendDesk& friends, MailDesk& mail) const;
    // Friends, their groups, wishes and gifts, and the mailbox.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
