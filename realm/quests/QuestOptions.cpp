/*
 * Turns command-line options into the state of three desks. Take only fills the fields, so no desk
 * is touched until AttachTo runs. The Realm overload makes the desks and hands them to the other
 * one, which adds the held tasks, queues the scripted messages in the order their words were given
 * and registers the desks on the server.
 */
#include "realm/quests/QuestOptions.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/net/ProtocolOut.h"
#include "realm/Realm.h"
#include "realm/quests/ExamDesk.h"
#include "realm/quests/MiniGameChain.h"
#include "realm/quests/QuestDesk.h"
#include "realm/quests/RumorDesk.h"
#include "realm/script/OptionText.h"

namespace realm {

namespace {

// The comma-separated words of the value, each one of those known; false at the first other.
bool Words(const std::string& text, std::initializer_list<const char*> known,
           std::vector<std::string>& into) {
    for (const std::string& what : Split(text, ',', 8)) {
        // Words ahead of the unknown one have already been appended when this returns false, so
        // the caller has to go by the error.
        if (std::none_of(known.begin(), known.end(), [&what](const char* word) { return what == word; }))
            return false;
        into.push_back(what);
    }
    return true;
}

}  // namespace

// True means the option was recognised, even if its value was bad, so the caller must also look at
// error. On a match with a value, i is left on that value; on false it has not moved.
bool QuestOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    // The flag stands before the check for a following argument because it has no value and may
    // come last.
    if (TakeFlag(arg, {{"--quest-games", &questGames}})) return true;
    if (i + 1 >= argc) return false;
    if (arg == "--quest-script") {
        if (!Words(argv[++i], {"unknown", "clear", "kill", "camp", "answers"}, questScript))
            error = "--quest-script takes unknown, clear, kill, camp, answers";
    } else if (arg == "--rumour-script") {
        if (!Words(argv[++i], {"ventures", "new", "zhurong", "boss", "truncated"}, rumourScript))
            error = "--rumour-script takes ventures, new, zhurong, boss, truncated";
    } else if (arg == "--quest-hold") {
        // The upper bound keeps the narrowing casts lossless. The ids are taken all or none: one
        // without a fixture row leaves questHold as it was.
        const auto ids = Numbers(argv[++i], 0, std::numeric_limits<std::int32_t>::max(), 8);
        if (ids && std::all_of(ids->begin(), ids->end(), [](long long id) {
                return QuestDesk::FixtureTask(static_cast<std::int32_t>(id)).has_value();
            }))
            questHold.insert(questHold.end(), ids->begin(), ids->end());
        else
            error = "--quest-hold takes fixture task ids";
    } else {
        return false;
    }
    return true;
}

void QuestOptions::AttachTo(GameServer& server, QuestDesk& quests, ExamDesk& exams, RumorDesk& rumors) const {
    for (const std::int32_t id : questHold) quests.Hold(id);
    if (questGames) quests.Hold(MiniGameChain::kFirst);
    for (const std::string& what : questScript) {
        if (what == "unknown") {
            quests.ScriptAtLogin(QuestDesk::TaskList(
                {*QuestDesk::FixtureTask(QuestDesk::kBounty), {QuestDesk::kUnknownTask, 1}}));
        } else if (what == "clear") {
            quests.ScriptAtLogin(QuestDesk::ClearAll());
        } else if (what == "kill") {
            quests.ScriptAtLogin(QuestDesk::PvpKillInfo(1, "山贼", 1, 1));
        } else if (what == "answers") {
            quests.ScriptAtLogin(QuestDesk::Value(ProtocolOut::CMD_ACC_WUZHENG, 1));
            quests.ScriptAtLogin(QuestDesk::Value(ProtocolOut::CMD_PVP_POINT, 30));
            quests.ScriptAtLogin(QuestDesk::Value(ProtocolOut::CMD_ACC_PVP, 1));
        } else {
            // Stands for camp, the one word left of Take's list. A word added there needs its own
            // branch here, or it would send this message.
            quests.ScriptAtLogin(QuestDesk::CampInfo(120, 3, 1, 4));
        }
    }
    for (const std::string& what : rumourScript) {
        if (what == "ventures") {
            // The start times are worked out when the options are applied, not at the login that
            // receives them.
            rumors.ScriptAfterEntry(
                RumorDesk::DemoVentures(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count()));
        } else if (what == "new") {
            rumors.ScriptAfterEntry(RumorDesk::VentureAdd());
        } else if (what == "zhurong") {
            rumors.ScriptAfterEntry(RumorDesk::ZhuRongResult(2));
        } else if (what == "boss") {
            rumors.ScriptAfterEntry(RumorDesk::BossComing());
        } else {
            // The remaining word, truncated, sets a switch on the desk and queues no message.
            rumors.SetTruncatedList(true);
        }
    }
    quests.SetPrintRequests(true);
    quests.AttachTo(server);
    exams.AttachTo(server);
    rumors.SetPrintRequests(true);
    rumors.AttachTo(server);
}

bool QuestOptions::AttachTo(Realm& realm) {
    // The handlers registered below point at these desks, so they must outlive the server's use of
    // them.
    QuestDesk& quests = realm.Make<QuestDesk>();
    ExamDesk& exams = realm.Make<ExamDesk>();
    RumorDesk& rumors = realm.Make<RumorDesk>();
    AttachTo(realm.Server(), quests, exams, rumors);
    return true;
}

}  // namespace realm
