/*
 * Keeps the held tasks in memory and answers the quest requests from them. AttachTo registers two
 * handlers: one greets a role entry with the task list, the fortune and the scripted messages, the
 * other passes the commands of kKept to OnPayload. OnPayload records the request, changes held_
 * and builds the answers under mutex_, then sends them once the lock is released. FixtureTask
 * hands out copies of the static rows, so progress counted in held_ leaves the tables as they
 * were.
 */
#include "realm/quests/QuestDesk.h"
#include "realm/net/RequestLines.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "realm/net/GameServer.h"
#include "realm/quests/MiniGameChain.h"

namespace realm {

namespace {

// The switch in OnPayload has no case for these four: they are recorded and get no answer.
constexpr std::int32_t kTeamList = ProtocolIn::CMD_ORGANIZE_LIST;
constexpr std::int32_t kTeamPlatform = ProtocolIn::CMD_GROUP_LIST;
constexpr std::int32_t kPointQuery = ProtocolIn::CMD_POINT_QUERY;
constexpr std::int32_t kStateAfterHud = ProtocolIn::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO;

// Rows follow Task's field order: id, status, condition, taskCondition, para1, next, target. Only
// kCollect spells out a target, 3; the other rows take the default of one report.
const std::vector<QuestDesk::Task>& Chain() {
    static const std::vector<QuestDesk::Task> chain = {
        {QuestDesk::kMainLine, 1, 0, 716, 10001, QuestDesk::kMainLineNext},
        {QuestDesk::kMainLineNext, 1, 0, 716, 10002, 0},
        {QuestDesk::kBranch, 1, 0, 716, 10010, 0},
        {QuestDesk::kChoice, 1, 0, 795, 3, 0},
        {QuestDesk::kSect, 1, 0, 716, 10020, 0},
        {QuestDesk::kBounty, 1, 0, 702, 300001, 0},
        {QuestDesk::kStory, 1, 0, 701, 48100, 0},
        {QuestDesk::kCollect, 1, 0, 748, 400003, 0, 3},
        {QuestDesk::kSubmit, 1, 0, 703, 200011, 0},
        {QuestDesk::kNpcMenu, 1, 0, 716, 48103, 0},
        {QuestDesk::kViewScene, 1, 0, 717, 1001, 0},
        {QuestDesk::kQuiz, 1, 0, 761, 48105, 0},
        {QuestDesk::kGainItems, 1, 0, 794, 200011, 0},
        {QuestDesk::kLevelRush, 1, 0, 711, 0, 0},
        {QuestDesk::kHandIn, 1, 0, 703, 200011, 0},
        {QuestDesk::kLocalQuiz, 1, 0, 761, 48201, 0},
    };
    return chain;
}

// The requests the desk keeps and answers.
constexpr std::int32_t kKept[] = {
    ProtocolIn::CMD_TASK_ACCEPT,
    ProtocolIn::CMD_TASK_SUBMIT,
    ProtocolIn::CMD_TASK_CANCEL,
    ProtocolIn::CMD_TASK_NOTIFY,
    ProtocolIn::CMD_FORTUNE_ACC,
    ProtocolIn::CMD_FORTUNE_REFRESH,
    ProtocolIn::CMD_FORTUNE_DROP,
    ProtocolIn::CMD_TASK_PARAM_UPDATE,
    ProtocolIn::CMD_TASK_SHIMEN,
    ProtocolIn::CMD_GUILDRING_ACC,
    ProtocolIn::CMD_VENTURE_TASK_NOTIFY,
    ProtocolIn::CMD_ACC_ZHURONGZHENHUO,
    ProtocolIn::CMD_ACC_WUZHENG,
    ProtocolIn::CMD_ACC_PVP,
    kTeamList,
    kTeamPlatform,
    kPointQuery,
    kStateAfterHud,
};

}  // namespace

// The unchecked dereference relies on these four ids having rows in Chain(); removing such a row
// would dereference an empty optional here.
QuestDesk::QuestDesk() {
    for (const std::int32_t id : {kMainLine, kBranch, kChoice, kBounty}) held_.push_back(*FixtureTask(id));
}

// Chain() is searched first, so its row would win if an id stood in both tables. No row has id 0,
// so a task's next of 0 finds nothing.
std::optional<QuestDesk::Task> QuestDesk::FixtureTask(std::int32_t id) {
    for (const Task& task : Chain())
        if (task.id == id) return task;
    for (const Task& task : MiniGameChain::Tasks())
        if (task.id == id) return task;
    return std::nullopt;
}

// An id without a fixture row changes nothing. Unlike an accept, this does not look whether the
// task is already held.
void QuestDesk::Hold(std::int32_t id) {
    const std::optional<Task> task = FixtureTask(id);
    if (!task) return;
    std::lock_guard lock(mutex_);
    held_.push_back(*task);
}

// A negative value goes out as its unsigned 32-bit pattern: -1 becomes 4294967295.
Bytes QuestDesk::Value(std::int32_t command, std::int32_t value) {
    return Payload(command, Varint(static_cast<std::uint32_t>(value)));
}

void QuestDesk::ScriptAtLogin(Bytes payload) {
    std::lock_guard lock(mutex_);
    scripted_.push_back(std::move(payload));
}

// Returns a copy made under the lock, so the caller can walk it while requests keep changing the
// desk.
std::vector<QuestDesk::Task> QuestDesk::Held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

std::vector<QuestDesk::Request> QuestDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// The body is a 16-bit count, then six varints a task. The collection after one report reads
// 48101, 1, 1, 1, 0, 0. The finish condition, parameter, successor and target stay on this side.
Bytes QuestDesk::TaskList(const std::vector<Task>& tasks) {
    Bytes body = Int16LE(static_cast<std::int16_t>(tasks.size()));
    for (const Task& task : tasks) {
        // id, quality, condition, status, finishNum, paramProcess.
        body = Concat({body, Varint(static_cast<std::uint32_t>(task.id)), Varint(1),
                       Varint(static_cast<std::uint32_t>(task.condition)),
                       Varint(static_cast<std::uint32_t>(task.status)), Varint(0), Varint(0)});
    }
    return Payload(ProtocolOut::CMD_TASK_LIST, body);
}

Bytes QuestDesk::TaskRemove(std::int32_t id) {
    return Payload(ProtocolOut::CMD_TASK_DEL, Varint(static_cast<std::uint32_t>(id)));
}

Bytes QuestDesk::ClearAll() { return Payload(ProtocolOut::CMD_TASK_DEL_ALL); }

// Writes eleven values whatever the input: missing ones become 0 and those past the eleventh are
// dropped. An empty vector therefore gives eleven zeros, the answer to a fortune drop.
Bytes QuestDesk::Fortune(const std::vector<std::int32_t>& values) {
    Bytes body;
    for (std::size_t i = 0; i < 11; ++i)
        body = Concat({body, Varint(static_cast<std::uint32_t>(i < values.size() ? values[i] : 0))});
    return Payload(ProtocolOut::CMD_FORTUNE_INFO, body);
}

Bytes QuestDesk::PvpKillInfo(std::int32_t type, const std::string& name, std::int32_t clan,
                             std::int32_t gender) {
    return Payload(
        ProtocolOut::CMD_PVP_KILL_INFO,
        Concat({Varint(static_cast<std::uint32_t>(type)), Text(name),
                Varint(static_cast<std::uint32_t>(clan)), Varint(static_cast<std::uint32_t>(gender))}));
}

Bytes QuestDesk::CampInfo(std::int32_t exp, std::int32_t lv, std::int32_t bekill, std::int32_t kill) {
    return Payload(
        ProtocolOut::CMD_CAMP_INFO,
        Concat({Varint(static_cast<std::uint32_t>(exp)), Varint(static_cast<std::uint32_t>(lv)),
                Varint(static_cast<std::uint32_t>(bekill)), Varint(static_cast<std::uint32_t>(kill))}));
}

// Both handlers capture this, so the desk must live as long as the server can call them.
void QuestDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::vector<Task> held;
        std::vector<Bytes> scripted;
        {
            // Copies are taken so that the mutex is free again before anything is sent.
            std::lock_guard lock(mutex_);
            held = held_;
            scripted = scripted_;
        }
        to.Send(TaskList(held));
        // The first fortune quest two of five along, the others untouched; taken this week.
        to.Send(Fortune({10040, 2, 1, 10041, 0, 2, 10042, 0, 3, 1, 1}));
        // Scripted messages go last because they act on what the client has just been given: a
        // scripted ClearAll needs the list to have arrived.
        to.Send(scripted);
    });
    server.On(kKept, [this](GameServer& from, std::int32_t id, const Bytes& payload) {
        OnPayload(from, id, payload);
    });
}

void QuestDesk::OnPayload(GameServer& server, std::int32_t command, const Bytes& payload) {
    // The first two bytes are the command id, so a payload must have at least those two. The
    // parameters follow at offsets 2 and 6.
    const Bytes body(payload.begin() + 2, payload.end());
    std::vector<Bytes> answers;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        // Recorded before any check, so requests with missing parameters or unknown ids show up in
        // Requests() as well.
        requests_.push_back({command, body});
        print = print_;
        auto heldAt = [this](std::int32_t id) {
            return std::find_if(held_.begin(), held_.end(), [id](const Task& t) { return t.id == id; });
        };
        const std::optional<std::int32_t> first = Int32At(payload, 2);
        const std::optional<std::int32_t> second = Int32At(payload, 6);
        // The held task of the condition and parameter the request names; the caller checked both.
        auto heldFor = [&] {
            // The first match in held order wins. kSubmit and kHandIn share 703 and 200011, so
            // with both held one report finishes the one added earlier.
            return std::find_if(held_.begin(), held_.end(), [&](const Task& t) {
                return t.taskCondition == *first && t.para1 == *second;
            });
        };
        switch (command) {
            case ProtocolIn::CMD_TASK_NOTIFY: {
                if (!first || !second) break;
                const auto done = heldFor();
                if (done == held_.end()) break;
                // With a target of 3, the first two reports relist the task with 1 and 2, and the
                // third falls through to the removal. With a target of 1 the first report already
                // finishes it.
                if (++done->condition < done->target) {
                    answers.push_back(TaskList({*done}));
                    break;
                }
                // The copy must come before the erase, which invalidates the iterator while the id
                // and the successor are still needed.
                const Task finished = *done;
                held_.erase(done);
                answers.push_back(TaskRemove(finished.id));
                // Finishing 10001 sends the removal of 10001 and then a list holding 10002, which
                // starts at zero progress. 10002 has next 0, so its own report sends only the
                // removal.
                if (const std::optional<Task> next = FixtureTask(finished.next); next && finished.next != 0) {
                    held_.push_back(*next);
                    answers.push_back(TaskList({*next}));
                }
                break;
            }
            // A task handed in and one given up leave the list alike.
            case ProtocolIn::CMD_TASK_SUBMIT:
            case ProtocolIn::CMD_TASK_CANCEL: {
                if (!first) break;
                const auto given = heldAt(*first);
                // Giving up or handing in a task that is not held gets no answer.
                if (given == held_.end()) break;
                held_.erase(given);
                answers.push_back(TaskRemove(*first));
                break;
            }
            // Matches like a condition report, but one request is enough: neither the target nor a
            // successor is looked at. For kChoice the request must carry 795 and 3.
            case ProtocolIn::CMD_VENTURE_TASK_NOTIFY: {
                if (!first || !second) break;
                const auto chosen = heldFor();
                if (chosen == held_.end()) break;
                const std::int32_t id = chosen->id;
                held_.erase(chosen);
                answers.push_back(TaskRemove(id));
                break;
            }
            case ProtocolIn::CMD_TASK_ACCEPT: {
                const std::optional<Task> task = first ? FixtureTask(*first) : std::nullopt;
                if (!task) break;
                // A task already held is not added twice, yet the listing still goes out. An id
                // without a fixture row gets no answer.
                if (heldAt(task->id) == held_.end()) held_.push_back(*task);
                answers.push_back(TaskList({*task}));
                break;
            }
            // Nothing is stored, so the next role login sends the usual fortune again.
            case ProtocolIn::CMD_FORTUNE_DROP:
                answers.push_back(Fortune({}));
                break;
            case ProtocolIn::CMD_TASK_SHIMEN: {
                // Needs the kSect row in Chain(), as the result is not checked.
                const Task sect = *FixtureTask(kSect);
                if (heldAt(sect.id) == held_.end()) held_.push_back(sect);
                answers.push_back(TaskList({sect}));
                break;
            }
            default:
                break;
        }
    }
    if (print && RequestLines::Shown())
        std::cout << "realm: quest request " << command << " [" << Hex(body) << "]" << std::endl;
    // Sent outside the lock, in the order the answers were added, so a removal reaches the client
    // ahead of the successor's listing.
    server.Send(answers);
}

}  // namespace realm
