#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the quests. At every role login the held tasks (15000) and the personal
// fortune (15002) go out. A condition report (15004) of a held task counts one more towards its
// target: short of it the task is listed with its progress (15000), at it the task is removed
// (15001) and, when the fixture chain has a successor, that task is listed; a hand-in (15002) or a
// choice (15011) removes its task; an accept (15001) lists the task, a give-up (15003) removes it, a
// fortune drop (15007) answers an empty fortune and the sect errand (15009) lists the sect task.
// Those, and 20111, 5000, 5500 and 19530, are kept in arrival order.
// A test or the demo may script extra messages sent after the login ones.
class QuestDesk : public Desk {
public:
    // The fixture's tasks (fixtures/resources/normal/NewTask.xml).
    static constexpr std::int32_t kMainLine = 10001;
    static constexpr std::int32_t kMainLineNext = 10002;
    static constexpr std::int32_t kBranch = 10010;
    static constexpr std::int32_t kChoice = 10011;
    static constexpr std::int32_t kSect = 10020;
    static constexpr std::int32_t kBounty = 10030;
    static constexpr std::int32_t kUnknownTask = 19999;
    // The tasks of one condition each: a story (701), a collection of three herbs (748), a hand-in
    // (703), an NPC menu (716), a place to view (717), a quiz (761), items to hold (794) and a level
    // rush task (type 18).
    static constexpr std::int32_t kStory = 48100;
    static constexpr std::int32_t kCollect = 48101;
    static constexpr std::int32_t kSubmit = 48102;
    static constexpr std::int32_t kNpcMenu = 48103;
    static constexpr std::int32_t kViewScene = 48104;
    static constexpr std::int32_t kQuiz = 48105;
    static constexpr std::int32_t kGainItems = 48106;
    static constexpr std::int32_t kLevelRush = 48107;
    // The quest windows' tasks: one potion handed to the village head (703) and his quiz of three
    // questions (761).
    static constexpr std::int32_t kHandIn = 48200;
    static constexpr std::int32_t kLocalQuiz = 48201;

    struct Task {
        std::int32_t id = 0;
        std::int32_t status = 1;
        std::int32_t condition = 0;
        // The fixture row's finish condition and parameter, which its report carries.
        std::int32_t taskCondition = 0;
        std::int32_t para1 = 0;
        // The task the report leads to; 0 for none.
        std::int32_t next = 0;
        // Reports it takes (the row's taskCondtionNum).
        std::int32_t target = 1;
    };
    // One request the desk keeps: its command id and body bytes.
    struct Request {
        std::int32_t command = 0;
        Bytes body;
    };

    // The demo role's tasks: the main line, the branch, the choice and the bounty.
    QuestDesk();
    void AttachTo(GameServer& server);
    // Sent after the login messages at every role login.
    void ScriptAtLogin(Bytes payload);
    // The fixture task is held from the start, after the demo role's own.
    void Hold(std::int32_t id);

    std::vector<Task> Held() const;
    std::vector<Request> Requests() const;

    static Bytes TaskList(const std::vector<Task>& tasks);
    static Bytes TaskRemove(std::int32_t id);
    static Bytes ClearAll();
    // The eleven fortune counters in wire order.
    static Bytes Fortune(const std::vector<std::int32_t>& values);
    static Bytes PvpKillInfo(std::int32_t type, const std::string& name, std::int32_t clan,
                             std::int32_t gender);
    static Bytes CampInfo(std::int32_t exp, std::int32_t lv, std::int32_t bekill, std::int32_t kill);
    // One varint answer: 19520, 20113, 20114 or 20116.
    static Bytes Value(std::int32_t command, std::int32_t value);
    // The fixture chain's row of a task id; none for ids it lacks.
    static std::optional<Task> FixtureTask(std::int32_t id);

private:
    void OnPayload(GameServer& server, std::int32_t command, const Bytes& payload);

    std::vector<Task> held_;
    std::vector<Request> requests_;
    std::vector<Bytes> scripted_;
};

}  // namespace realm
