#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/Frames.h"

namespace realm {

class GameServer;

// The realm's side of the quests. At every role login the held tasks (15000) and the personal
// fortune (15002) go out. A condition report (15004) of a held task removes it (15001) and, when the
// fixture chain has a successor, lists that task (15000); an accept (15001) lists the task, a give-up
// (15003) removes it, a fortune drop (15007) answers an empty fortune and the sect errand (15009)
// lists the sect task. Those, and 15011, 20111, 5000, 5500 and 19530, are kept in arrival order.
// A test or the demo may script extra messages sent after the login ones.
class QuestDesk {
public:
    // The fixture's tasks (fixtures/resources/normal/NewTask.xml).
    static constexpr std::int32_t kMainLine = 10001;
    static constexpr std::int32_t kMainLineNext = 10002;
    static constexpr std::int32_t kBranch = 10010;
    static constexpr std::int32_t kChoice = 10011;
    static constexpr std::int32_t kSect = 10020;
    static constexpr std::int32_t kBounty = 10030;
    static constexpr std::int32_t kUnknownTask = 19999;

    struct Task {
        std::int32_t id = 0;
        std::int32_t status = 1;
        std::int32_t condition = 0;
        // The fixture row's finish condition and parameter, which its report carries.
        std::int32_t taskCondition = 0;
        std::int32_t para1 = 0;
        // The task the report leads to; 0 for none.
        std::int32_t next = 0;
    };
    // One request the desk keeps: its command id and body bytes.
    struct Request {
        std::int32_t command = 0;
        Bytes body;
    };

    // The demo role's tasks: the main line, the branch, the choice and the bounty.
    QuestDesk();
    void AttachTo(GameServer& server);
    void SetPrintRequests(bool on);
    // Sent after the login messages at every role login.
    void ScriptAtLogin(Bytes payload);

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
    // The fixture chain's row of a task id; none for ids it lacks.
    static std::optional<Task> FixtureTask(std::int32_t id);

private:
    void OnPayload(GameServer& server, const Bytes& payload);

    mutable std::mutex mutex_;
    std::vector<Task> held_;
    std::vector<Request> requests_;
    std::vector<Bytes> scripted_;
    bool print_ = false;
};

}  // namespace realm
