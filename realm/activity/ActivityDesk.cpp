/*
 * Serves activity state to connections, answers box requests and records reward and camp-count
 * requests. AddScript and AddLater fill the lists that Serve sends or schedules at a connection's
 * first ready request; OpenBox adds to the taken text that Serve reports. There is one state for
 * the whole desk, so a box taken over one connection is taken for the others too. The mutex guards
 * this state, the lists and the records.
 */
#include "realm/activity/ActivityDesk.h"

#include <algorithm>

#include "core/net/ProtocolOut.h"
#include "realm/script/DueList.h"

namespace realm {

namespace {

// A negative value wraps to its unsigned 32-bit form before encoding: -1 goes out as 4294967295.
Bytes V(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }

// Only the low eight bits survive, so 256 would be written as 0; values should lie between 0 and
// 255.
Bytes Byte(std::int32_t value) { return Bytes{static_cast<std::uint8_t>(value)}; }

// Compares whole entries between commas, so id 1 is not found in "12,21" as a plain text search
// would have it. For "3,12" and id 12, the first piece "3" fails, start moves to 2, and the last
// piece "12" matches.
bool IsTaken(const std::string& taken, std::int32_t id) {
    const std::string wanted = std::to_string(id);
    std::size_t start = 0;
    while (start <= taken.size()) {
        const std::size_t comma = taken.find(',', start);
        const std::size_t end = comma == std::string::npos ? taken.size() : comma;
        if (taken.compare(start, end - start, wanted) == 0 && end - start == wanted.size()) return true;
        // Without this break npos + 1 would wrap to 0 and the scan would start over for ever.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return false;
}

}  // namespace

ActivityDesk::State ActivityDesk::DemoState() {
    State state;
    // The values follow the fields of Number: id, num, isOpen, boxState, rewardNum. The taken text
    // stays empty, so the first request for a box succeeds.
    state.numbers = {{5101, 5, false, 0, 5},
                     {5102, 1, true, 0, 1},
                     {5107, 10, true, 0, 10},
                     {5115, 0, false, 0, 0},
                     {5120, 2, false, 1, 2}};
    state.livePoint = 120;
    state.livePointToday = 45;
    return state;
}

// Serve sends this list once per peer, so payloads added later reach only the peers served after
// that.
void ActivityDesk::AddScript(std::vector<Bytes> payloads) {
    std::lock_guard lock(mutex_);
    for (Bytes& payload : payloads) script_.push_back(std::move(payload));
}

void ActivityDesk::AddLater(Bytes payload, double seconds) {
    std::lock_guard lock(mutex_);
    later_.push_back({std::move(payload), seconds});
}

std::vector<std::int32_t> ActivityDesk::RewardsAsked() const {
    std::lock_guard lock(mutex_);
    return rewardsAsked_;
}

std::int32_t ActivityDesk::CampCountsAsked() const {
    std::lock_guard lock(mutex_);
    return campCounts_;
}

std::string ActivityDesk::Taken() const {
    std::lock_guard lock(mutex_);
    return state_.taken;
}

// A 16-bit count comes first, then five fields per entry with isOpen as a single byte: {5102, 1,
// true, 0, 1} is written as 5102, 1, byte 1, 0, 1.
Bytes ActivityDesk::Numbers(const std::vector<Number>& numbers) {
    Bytes body = Int16LE(static_cast<std::int16_t>(numbers.size()));
    for (const Number& n : numbers)
        body = Concat({body, V(n.id), V(n.num), Byte(n.isOpen ? 1 : 0), V(n.boxState), V(n.rewardNum)});
    return Payload(ProtocolOut::CMD_ACTIVITY_INFO, body);
}

Bytes ActivityDesk::LivePoints(std::int32_t all, std::int32_t today) {
    return Payload(ProtocolOut::CMD_ROLE_LIVENESS, Concat({V(all), V(today)}));
}

Bytes ActivityDesk::BoxesTaken(const std::string& taken) {
    return Payload(ProtocolOut::CMD_BOX_INFO_NEW, Text(taken));
}

Bytes ActivityDesk::BoxResult(std::int32_t result) {
    return Payload(ProtocolOut::CDM_OPEN_BOX_NEW, V(result));
}

Bytes ActivityDesk::Opened(std::int32_t activityId) {
    return Payload(ProtocolOut::CMD_ACTIVITY_OPEN, V(activityId));
}

Bytes ActivityDesk::Closed(std::int32_t activityId) {
    return Payload(ProtocolOut::CMD_ACTIVITY_CLOSE, V(activityId));
}

Bytes ActivityDesk::Finished(std::int32_t result, const std::string& award, std::int32_t seconds) {
    return Payload(ProtocolOut::CMD_ACTIVITY_FINISH,
                   Concat({V(0), V(result), Text(award), V(seconds), V(0)}));
}

Bytes ActivityDesk::LevelRewards(const std::string& taken) {
    return Payload(ProtocolOut::CMD_LEVEL_REWARD, Text(taken));
}

Bytes ActivityDesk::BossBoxes(std::int32_t bossId, std::int32_t drops) {
    return Payload(ProtocolOut::CMD_WORLDBOSS_TREASUREBOX_INFO, Concat({Byte(bossId), Byte(drops)}));
}

Bytes ActivityDesk::BoxRefused(std::int32_t kind, std::int32_t reason) {
    return Payload(ProtocolOut::CMD_WORLDBOSS_TREASUREBOX_ERROR, Concat({Byte(kind), Byte(reason)}));
}

Bytes ActivityDesk::BossUp(std::int32_t bossId) {
    return Payload(ProtocolOut::CMD_WORLDBOSS_REFRESH, V(bossId));
}

Bytes ActivityDesk::NianOpen(bool open) {
    return Payload(ProtocolOut::CMD_WORLDBOSS_OPENSTATE, Byte(open ? 1 : 0));
}

void ActivityDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On({kReady, kOpenBox, kCampCount, kTakeReward},
              [this](GameServer& to, std::int32_t id, const Bytes& payload) {
                  if (id == kReady) {
                      Serve(to);
                  } else if (id == kOpenBox) {
                      OpenBox(to, payload);
                  } else if (id == kCampCount) {
                      // Only counted; this branch sends no answer.
                      std::lock_guard lock(mutex_);
                      ++campCounts_;
                  } else if (id == kTakeReward) {
                      // An activity's reward box: recorded; its box state changes only through 17201.
                      if (const std::optional<std::int32_t> activity = FirstInt32(payload)) {
                          std::lock_guard lock(mutex_);
                          rewardsAsked_.push_back(*activity);
                      }
                  }
              });
}

void ActivityDesk::Serve(GameServer& server) {
    std::lock_guard lock(mutex_);
    // insert reports false for a peer already in the set, so a repeated ready request neither
    // sends the state again nor schedules the later payloads twice.
    if (!served_.insert(server.CurrentPeer()).second) return;
    server.Send(Numbers(state_.numbers));
    server.Send(LivePoints(state_.livePoint, state_.livePointToday));
    server.Send(BoxesTaken(state_.taken));
    server.Send(script_);
    // One reading of the clock serves all the later payloads, so delays of 5 and 8 seconds fall
    // due exactly 3 seconds apart. The steady clock keeps them unaffected by changes to the wall
    // clock.
    const auto now = std::chrono::steady_clock::now();
    for (const Later& later : later_)
        dueSends_.push_back({server.CurrentPeer(), later.payload, now + SteadySeconds(later.seconds)});
}

void ActivityDesk::OpenBox(GameServer& server, const Bytes& payload) {
    // A request without its box id is malformed: answered by nothing.
    const std::optional<std::int32_t> box = FirstInt32(payload);
    if (!box) return;
    // The lock covers both the check and the append, so two requests for the same box cannot both
    // get result 0.
    std::lock_guard lock(mutex_);
    if (IsTaken(state_.taken, *box)) {
        server.Send(BoxResult(1));
        return;
    }
    // The comma is added only when something is already there: "" becomes "3", then "3,12". The
    // check above keeps each id from appearing twice.
    state_.taken += (state_.taken.empty() ? "" : ",") + std::to_string(*box);
    server.Send(BoxResult(0));
}

}  // namespace realm
