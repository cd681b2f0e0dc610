#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "realm/net/GameServer.h"

namespace realm {

class ExamDesk;
class QuestDesk;
class Realm;
class RumorDesk;

// The tasks' options: the fixture tasks the role holds, the task messages scripted after the
// login's and the hearsay scripted after a role login.
struct QuestOptions {
    static constexpr const char* kUsage =
        "  --quest-script WHAT      after the login's task messages, WHAT (comma-separated): unknown (a "
        "15000 "
        "of\n"
        "                           the bounty and an unknown task), clear (15004), kill (20115), camp "
        "(20117),\n"
        "                           answers (20113 and 20116 granted, 20114 of 30 points)\n"
        "  --quest-hold IDS         the role also holds these fixture tasks (comma-separated, 48100 to "
        "48107,\n"
        "                           48200 and 48201)\n"
        "  --quest-games            the role also holds the first task of the mini-game chain (45401, a "
        "jigsaw);\n"
        "                           each game's report hands out the next, one per game type 1 to 10, then\n"
        "                           one of type 11 (45411) that no client can play\n"
        "  --rumour-script WHAT     at the first heartbeat after a role login, WHAT (comma-separated): "
        "ventures\n"
        "                           (17600, one of them over), new (17602), zhurong (19520), boss (19515),\n"
        "                           truncated (the first hearsay list 17700 cut short)\n";

    std::vector<std::string> questScript;
    std::vector<std::int32_t> questHold;
    bool questGames = false;
    std::vector<std::string> rumourScript;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The task, examination and hearsay desks, scripted as the options say, on the server.
    void AttachTo(GameServer& server, QuestDesk& quests, ExamDesk& exams, RumorDesk& rumors) const;
    // The held tasks and the fortune at every role login.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
