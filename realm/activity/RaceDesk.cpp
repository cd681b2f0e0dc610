/*
 * Runs one race per connection and builds the packets of the other activity events. Requests
 * registered by AttachTo go to Answer, which finds the connection's race, changes it under the
 * lock, gathers the replies and sends them after the lock is released. Start and RecordOf edit the
 * race, and Info turns its current state into bytes, so a state change has to come before the Info
 * call that reports it. The HUD script is read when a connection reports its HUD ready, so it has
 * to be set before that moment to reach the connection.
 */
#include "realm/activity/RaceDesk.h"

#include <ctime>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

namespace {

// The request taken as the sign that the HUD is up; the scripted payloads go out on it.
constexpr std::int32_t kHudReady = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;
// Race types as the client sends them. Type 0 is neither: in a Race it means that no run has been
// started yet.
constexpr std::int32_t kNormal = 1;
constexpr std::int32_t kMaster = 2;
// Values of Record::status; a running record accepts checkpoints, a finished one refuses them.
constexpr std::int32_t kRunning = 1;
constexpr std::int32_t kFinished = 2;
// The world ids of the race NPCs in the test scene, from this one on.
constexpr std::int32_t kFirstNpcUid = 8101;

std::int32_t Now() { return static_cast<std::int32_t>(std::time(nullptr)); }

Bytes Result(std::int32_t id, bool ok) { return Payload(id, {static_cast<std::uint8_t>(ok ? 1 : 0)}); }

// The pointer leads into race.records, so it goes stale once Start appends a record. Null when the
// type has not been run on this connection.
RaceDesk::Record* RecordOf(RaceDesk::Race& race, std::int32_t type) {
    for (RaceDesk::Record& record : race.records)
        if (record.type == type) return &record;
    return nullptr;
}

}  // namespace

RaceDesk::Course RaceDesk::Demo() { return {30101, 30104, {30102, 30103}, "100014|150,200011|3"}; }

// Adds at most four NPCs to the scene: the start, the first two checkpoints and the finish.
void RaceDesk::PlaceNpcs(SceneHandshake& scene) const {
    // Where the test scene's deployment table has them (fixtures/config/scenedeploy/1001.xml), in
    // centimetres: the start beside the hero, the checkpoints ahead of it, the finish between.
    const std::pair<std::int32_t, std::pair<std::int32_t, std::int32_t>> places[] = {
        {course_.startNpc, {200, 100}},
        {course_.checkpoints.size() > 0 ? course_.checkpoints[0] : 0, {400, 600}},
        {course_.checkpoints.size() > 1 ? course_.checkpoints[1] : 0, {500, 900}},
        {course_.finishNpc, {200, 900}},
    };
    // An absent checkpoint has id 0 and is skipped without using up a world id, so the ids stay
    // consecutive: with one checkpoint the start gets 8101, the checkpoint 8102 and the finish
    // 8103.
    std::int32_t uid = kFirstNpcUid;
    for (const auto& [npc, at] : places)
        if (npc != 0) scene.others.push_back(SceneHandshake::Make(uid++, 2, at.first, at.second, npc));
}

void RaceDesk::SayOnHudReady(std::vector<Bytes> payloads) { SetLocked(onHudReady_, std::move(payloads)); }

std::vector<RaceDesk::Accepted> RaceDesk::accepted() const {
    std::lock_guard lock(mutex_);
    return accepted_;
}

// The record count is a 16-bit integer, unlike the varint counts of the box and assist lists. The
// type, rank and reward after the records belong to the current run, not to a particular record.
Bytes RaceDesk::Info(const Race& race) {
    Bytes body = Int16LE(static_cast<std::int16_t>(race.records.size()));
    for (const Record& record : race.records)
        body = Concat({body, Varint(record.type), Varint(record.startSec), Varint(record.endSec),
                       Varint(record.idx), Varint(record.status), Text(record.topRoleName),
                       Varint(record.topSec)});
    return Payload(ProtocolOut::CMD_PARKOUR_INFO,
                   Concat({body, Varint(race.type), Varint(race.rank), Text(race.reward)}));
}

// Boxes go out in the given order and are not merged, so one id may appear twice.
Bytes RaceDesk::TreasureBoxes(const std::vector<Box>& boxes) {
    Bytes body = Varint(static_cast<std::uint32_t>(boxes.size()));
    for (const Box& box : boxes)
        body = Concat({body, Varint(box.id), Varint(box.count), Varint(box.finishState)});
    return Payload(ProtocolOut::CMD_TREASUREBOX_LIST, body);
}

Bytes RaceDesk::AssistList(const std::vector<Assist>& records) {
    Bytes body = Varint(static_cast<std::uint32_t>(records.size()));
    for (const Assist& record : records)
        body = Concat({body, Varint(record.assistantId), Int64LE(record.roleId), Varint(record.exp),
                       Varint(record.justExp), Int64LE(record.targetRoleId)});
    return Payload(ProtocolOut::CMD_ASSIST_LIST, body);
}

Bytes RaceDesk::AssistRequest(std::int64_t targetRoleId, std::int32_t level, const std::string& name,
                              std::int32_t clan, std::int32_t gender, std::int32_t assistantId) {
    return Payload(ProtocolOut::CMD_ASSIST_REQUEST,
                   Concat({Int64LE(targetRoleId), Varint(level), Text(name), Varint(clan), Varint(gender),
                           Varint(assistantId)}));
}

Bytes RaceDesk::RandomEvent(std::int32_t eventId) {
    return Payload(ProtocolOut::CMD_RANDOM_MOSTER, SignedVarint(eventId));
}

// Begins a run of the type, also when one is already under way: the checkpoint index returns to 0
// and the clock restarts, but the best time and its holder are carried over from the old record.
void RaceDesk::Start(Race& race, std::int32_t type) {
    Record* record = RecordOf(race, type);
    if (!record) record = &race.records.emplace_back();
    *record = Record{type, Now(), 0, 0, kRunning, record->topRoleName, record->topSec};
    // Without clearing these, the next 10200 would show the rank and reward of the previous finish
    // beside a running race.
    race.type = type;
    race.rank = 0;
    race.reward.clear();
}

void RaceDesk::AttachTo(GameServer& server) {
    server.On(
        {kHudReady, ProtocolIn::CMD_PARKOUR_INFO, ProtocolIn::CMD_PARKOUR_START, ProtocolIn::CMD_PARKOUR_NEXT,
         ProtocolIn::CMD_RANDOM_MOSTERAWARD, ProtocolIn::CMD_ASSIST_ACCEPT_ONE},
        [this](GameServer& to, std::int32_t id, const Bytes& payload) { Answer(to, id, payload); });
}

void RaceDesk::Answer(GameServer& server, std::int32_t id, const Bytes& payload) {
    std::vector<Bytes> answers;
    {
        std::lock_guard lock(mutex_);
        // The first request of a connection creates its race, with no records and type 0.
        Race& race = races_[server.CurrentPeer()];
        if (id == kHudReady) {
            // The type test keeps a repeated HUD message from restarting a run that is under way
            // or finished.
            if (joined_ && race.type == 0) Start(race, kNormal);
            answers.push_back(Info(race));
            answers.insert(answers.end(), onHudReady_.begin(), onHudReady_.end());
        } else if (id == ProtocolIn::CMD_PARKOUR_INFO) {
            answers.push_back(Info(race));
        } else if (id == ProtocolIn::CMD_PARKOUR_START) {
            // A request too short to hold a type counts as type 0, which is refused below.
            const std::int32_t type = FirstInt32(payload).value_or(0);
            const Record* normal = RecordOf(race, kNormal);
            // A normal race may start, or start over, until it is finished; from then on only the
            // master race may, as often as asked. A master request with no normal record, or with
            // one still running, gets 0.
            const bool may = (type == kNormal && !(normal && normal->status == kFinished)) ||
                             (type == kMaster && normal && normal->status == kFinished);
            if (may) Start(race, type);
            answers.push_back(Result(ProtocolOut::CMD_PARKOUR_START, may));
            if (may) answers.push_back(Info(race));
        } else if (id == ProtocolIn::CMD_PARKOUR_NEXT) {
            const std::optional<std::int32_t> type = FirstInt32(payload);
            // The body starts at byte 2, so the type fills bytes 2 to 5 and the NPC id begins at
            // byte 6.
            const std::optional<std::int32_t> npc = Int32At(payload, 6);
            Record* record = type ? RecordOf(race, *type) : nullptr;
            // The order of these tests matters: the index is checked against the course before it
            // is used to read a checkpoint. With no checkpoints on the course, the answer is 0
            // each time.
            const bool at = record && record->status == kRunning && npc && record->idx >= 0 &&
                            static_cast<std::size_t>(record->idx) < course_.checkpoints.size() &&
                            course_.checkpoints[static_cast<std::size_t>(record->idx)] == *npc;
            if (at) {
                // On the demo course NPC 30102 moves the index from 0 to 1, and 30103 moves it to
                // 2, which equals the checkpoint count and ends the run.
                ++record->idx;
                if (static_cast<std::size_t>(record->idx) == course_.checkpoints.size()) {
                    record->status = kFinished;
                    record->endSec = Now();
                    const std::int32_t took = record->endSec - record->startSec;
                    // A best time of 0 means none yet, so a first finish sets it. After that only
                    // a shorter run does: 50 seconds, then 60, leaves 50.
                    if (record->topSec == 0 || took < record->topSec) {
                        record->topSec = took;
                        record->topRoleName = "<侠客>";
                    }
                    race.rank = 1;
                    race.reward = course_.reward;
                }
            }
            answers.push_back(Result(ProtocolOut::CMD_PARKOUR_NEXT, at));
            if (at) answers.push_back(Info(race));
        } else if (id == ProtocolIn::CMD_RANDOM_MOSTERAWARD) {
            // Values missing from the payload are echoed as 0.
            const std::int32_t event = FirstInt32(payload).value_or(0);
            const std::int32_t answer = Int32At(payload, 6).value_or(0);
            answers.push_back(Payload(ProtocolOut::CMD_RANDOM_MOSTERAWARD,
                                      Concat({SignedVarint(event), SignedVarint(answer)})));
        } else if (id == ProtocolIn::CMD_ASSIST_ACCEPT_ONE) {
            // The requester fills bytes 2 to 9 and the kind follows at 10. The acceptance is
            // recorded only when both are present, and no reply is queued in either case.
            const std::optional<std::int64_t> target = Int64At(payload, 2);
            const std::optional<std::int32_t> kind = Int32At(payload, 10);
            if (target && kind) accepted_.push_back({*target, *kind});
        }
    }
    server.Send(answers);
}

}  // namespace realm
